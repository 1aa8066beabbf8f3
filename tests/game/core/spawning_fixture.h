#pragma once
// A main scene in play for the spawning, promote, boost and night tests: the shipped texts in
// English, the start of play's own guest sent away and the counts cleared.
#include <algorithm>
#include <filesystem>

#include "core_fixture.h"
#include "game/guests/pooling_guest.h"
#include "game/services/sdk_manager.h"
#include "game/text/json_text_data.h"
#include "platform/fake/recording_analytics.h"

namespace pawspa::testing {

class SpawningFixture : public CoreFixture {
 protected:
  void play(bool tutorial_done = true) {
    namespace fs = std::filesystem;
    if (!fs::exists(data.path() / "00_JSON"))
      fs::copy(fs::path(PAWSPA_SOURCE_DATA_DIR) / "00_JSON", data.path() / "00_JSON", fs::copy_options::recursive);
    world->create_object("Json_TextData").add_component<Json_TextData>().CheckJson();
    analytics = std::make_shared<platform::RecordingAnalytics>();
    world->provide<platform::Analytics>(analytics);
    // The ad bridge, made by the title scene, and open once the tutorial is over.
    world->create_object("SdkManager").add_component<SdkManager>();
    world->prefs().set_int("TutorialFinish", 1);
    saved_game("3/5/2024 10:00:00 AM", tutorial_done);
    start_main();
    popup().hide_all();
    for (auto* g : pool().List_Guest) g->Exit_Guest();
    // Counted from here: the daily guest quests (accepted) and the promotion achievement.
    accept_daily(4);
    for (auto& r : tables().daily_quest.List_Daily_Quest) r.Daily_Quest_Count = 0;
    for (auto& r : tables().achievement_quest.List_Achievement_Quest) r.Achievement_Quest_Count = 0;
    clear_calls();
  }
  // Guests come (the daily quest of type 4) and promotions made (achievement 12) since play().
  int daily_guests() {
    int most = 0;  // of the quests of type 4, the one with the highest goal
    for (const auto& r : tables().daily_quest.List_Daily_Quest)
      if (r.Daily_Quest_Type == 4) most = std::max(most, r.Daily_Quest_Count);
    return most;
  }
  int promoted() { return achievement(12); }
  Pooling_Guest& pool() { return *Pooling_Guest::instance(*world); }
  // Events of that name reported in that analytics group.
  int reported(const std::string& group, const std::string& name) {
    int n = 0;
    for (const auto& e : analytics->events)
      if (e.name == name) {
        for (const auto& [k, v] : e.params) n += k == "group" && v == group ? 1 : 0;
      }
    return n;
  }
  // Interstitials are only written to the log; how many were asked for with that number.
  int interstitials(int number) {
    const std::string line = "IntersAd " + std::to_string(number) + " ";
    int n = 0;
    for (const auto& l : world->log().recent()) n += l.find(line) != std::string::npos ? 1 : 0;
    return n;
  }
  int ordinary_shown() {
    int n = 0;
    for (auto* g : pool().List_Guest) n += g->object().active_self() ? 1 : 0;
    return n;
  }
  std::shared_ptr<platform::RecordingAnalytics> analytics;
};

}  // namespace pawspa::testing
