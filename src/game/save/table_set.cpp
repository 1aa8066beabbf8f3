/*
 * Runs a whole set in one go, calling one step per table in the order the derived set returns.
 */
#include "game/save/table_set.h"

namespace pawspa {

void TableSet::load_all_new_game() {
  for (SavedTable* t : load_steps()) t->new_game_step();
}

void TableSet::load_all_existing() {
  for (SavedTable* t : load_steps()) t->CheckData();
}

void TableSet::save_all() {
  for (SavedTable* t : save_order()) t->save_step();
}

}  // namespace pawspa
