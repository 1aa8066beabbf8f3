#pragma once
// The steps of the start-up table load, in load order. Each step loads one saved table (the
// first also the daily quests, which read the player's honor while they load) either for an
// existing player (from its save file, else its legacy backend key) or for a new game (from
// the shipped rows, writing its save file at once). Every table adds 1 to the table manager's
// load counter when its rows are ready.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace pawspa {

struct SavedTableInfo {
  std::string table;       // class name, "Json_Report"
  std::string file_base;   // "JsonData_15_Report": resource "00_Json/" + base, file base + ".json"
  std::string legacy_key;  // "Report"
  bool single_object = false;
};

// The 26 saved tables in the order of their numbers.
const std::vector<SavedTableInfo>& saved_tables();
const SavedTableInfo* find_saved_table(const std::string& table);

struct TableLoadStep {
  std::string table;
  std::function<void(engine::World&)> CheckData;     // existing player
  std::function<void(engine::World&)> Parsing_Json;  // new game
};

// The 25 load steps over the table manager's tables (none without a table manager).
std::vector<TableLoadStep> table_load_steps(engine::World& world);

}  // namespace pawspa
