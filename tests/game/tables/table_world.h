#pragma once
// A world on a new game's saved tables, as the table and core tests build it: the given data and
// save folders, a save writer that remembers every write (or the game's own), the table set, the
// table manager and the shipped rows of a new game.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "game/save/json_manager.h"
#include "game/save/save_writer.h"
#include "game/save/table_set.h"
#include "game/tables/saved_tables.h"
#include "recording_writer.h"

namespace pawspa {

// The files of the game-wide save, in the order it writes them.
inline const std::vector<std::string> kGameSaveFiles = {"JsonData_00_UserData",
                                                        "JsonData_14_Tutorial",
                                                        "JsonData_01_object_massage",
                                                        "JsonData_03_object_hair",
                                                        "JsonData_02_object_restroom",
                                                        "JsonData_09_Hair_Wig",
                                                        "JsonData_10_Salestand_Item",
                                                        "JsonData_04_staff_business",
                                                        "JsonData_05_staff_massage",
                                                        "JsonData_06_staff_hair",
                                                        "JsonData_07_skill_massage",
                                                        "JsonData_08_cushion_restroom",
                                                        "JsonData_11_Staff_Massage_Inven",
                                                        "JsonData_12_Staff_Hair_Inven",
                                                        "JsonData_13_Guest",
                                                        "JsonData_15_Report",
                                                        "JsonData_16_Dictionary_Staff_Massage",
                                                        "JsonData_17_Dictionary_Staff_Hair",
                                                        "JsonData_19_Achievement_Quest",
                                                        "JsonData_99_Daily_Quest_List",
                                                        "JsonData_22_Special_Story",
                                                        "JsonData_20_Shop",
                                                        "JsonData_23_Guide_Quest",
                                                        "JsonData_25_Luna_Quest",
                                                        "JsonData_26_Aily_Quest",
                                                        "JsonData_24_Attend_Reward"};

// How many whole game-wide saves `names` holds: each its 26 files written one after another.
inline int game_saves_in(const std::vector<std::string>& names) {
  int found = 0;
  for (std::size_t i = 0; i + kGameSaveFiles.size() <= names.size(); ++i)
    if (std::equal(kGameSaveFiles.begin(), kGameSaveFiles.end(), names.begin() + static_cast<std::ptrdiff_t>(i)))
      ++found;
  return found;
}

// The options of a world on the shipped data whose user folder is `user`, logging to no file.
inline engine::WorldOptions table_world_options(const std::filesystem::path& user) {
  engine::WorldOptions options;
  options.data_dir = PAWSPA_SOURCE_DATA_DIR;
  options.user_dir = user;
  options.log_to_file = false;
  return options;
}

// Which save writer the table manager gets: one that remembers every write, or the game's own
// (the background writer, its flush rounds and journal).
enum class TableWorldWriter { recording, the_games };

struct TableWorld {
  std::unique_ptr<engine::World> world;
  std::shared_ptr<RecordingWriter> writer;  // none with the game's own
  JsonManager* manager = nullptr;
};

// `prepare` provides what the table manager finds when it is made (a backend, the scenes, which
// may install the table set themselves). A first frame of `first_frame` seconds runs before the
// new game's rows are filled in; none at 0.
inline TableWorld make_table_world(engine::WorldOptions options,
                                   const std::function<void(engine::World&)>& prepare = {},
                                   double first_frame = 1.0 / 60.0,
                                   TableWorldWriter writer = TableWorldWriter::recording) {
  TableWorld made;
  made.world = std::make_unique<engine::World>(std::move(options));
  engine::World& w = *made.world;
  if (prepare) prepare(w);
  if (writer == TableWorldWriter::recording) {
    made.writer = std::make_shared<RecordingWriter>(w.settings().get_string(JsonManager::kSaveKeySetting));
    w.provide<SaveWriter>(made.writer);
  }
  if (!w.service<TableSetMaker>()) install_saved_tables(w);
  made.manager = &w.create_object("JsonManager").add_component<JsonManager>();
  if (first_frame > 0) w.frame(first_frame);
  if (auto* tables = made.manager->tables()) tables->load_all_new_game();
  return made;
}

}  // namespace pawspa
