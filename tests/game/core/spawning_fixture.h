#pragma once
// A main scene in play for the spawning, promote, boost and night tests: the shipped texts in
// English, the start of play's own guest sent away and the trace cleared.
#include <filesystem>

#include "core_fixture.h"
#include "game/guests/pooling_guest.h"
#include "game/text/json_text_data.h"

namespace pawspa::testing {

class SpawningFixture : public CoreFixture {
 protected:
  void play(bool tutorial_done = true) {
    namespace fs = std::filesystem;
    if (!fs::exists(data.path() / "00_JSON"))
      fs::copy(fs::path(PAWSPA_SOURCE_DATA_DIR) / "00_JSON", data.path() / "00_JSON", fs::copy_options::recursive);
    world->create_object("Json_TextData").add_component<Json_TextData>().CheckJson();
    saved_game("3/5/2024 10:00:00 AM", tutorial_done);
    start_main();
    popup().hide_all();
    for (auto* g : pool().List_Guest) g->Exit_Guest();
    trace().clear();
  }
  Pooling_Guest& pool() { return *Pooling_Guest::instance(*world); }
  int ordinary_shown() {
    int n = 0;
    for (auto* g : pool().List_Guest) n += g->object().active_self() ? 1 : 0;
    return n;
  }
};

}  // namespace pawspa::testing
