#pragma once
// The saved tables of one game as the table manager walks them: the steps of the start-up load,
// the order of the game-wide save and the tables by resource number. The set itself, the game's 26
// tables (`SavedTables`, game/tables/), is made above the save layer: the manager gets it from the
// world's TableSetMaker, which the game's set installs with the scenes.
#include <functional>
#include <memory>
#include <vector>

#include "game/save/saved_table.h"
#include "game/save/table_env.h"

namespace pawspa {

class SavedTables;

class TableSet {
 public:
  explicit TableSet(TableEnv e) : env(std::move(e)) {}
  virtual ~TableSet() = default;
  TableSet(const TableSet&) = delete;
  TableSet& operator=(const TableSet&) = delete;

  TableEnv env;  // made before the tables: every table keeps a reference to it

  // The steps of the table load.
  virtual std::vector<SavedTable*> load_steps() = 0;
  // The order of the whole-game restore: the load steps, with the daily quests (loaded inside
  // the player's record's step) in a turn of their own right after the achievements.
  virtual std::vector<SavedTable*> cloud_load_order() = 0;
  // Every table in the order of the game-wide save.
  virtual std::vector<SavedTable*> save_order() = 0;
  // Every table by its resource number.
  virtual std::vector<SavedTable*> all() = 0;

  // Runs every load step at once (tests and tools; the boot spaces the steps out).
  void load_all_new_game();
  void load_all_existing();
  // The game-wide save of every table.
  void save_all();
};

// Makes a table manager's set on the environment it hands over; `tables` is the same set as the
// game's own type, which the save layer only passes on.
struct TableSetMaker {
  struct Made {
    std::unique_ptr<TableSet> set;
    SavedTables* tables = nullptr;
  };
  std::function<Made(TableEnv env)> make;
};

}  // namespace pawspa
