/*
 * Reaches the tables through the JsonManager of the world, null without one.
 */
#include "game/tables/saved_tables_of.h"

#include "game/save/json_manager.h"

namespace pawspa {

SavedTables* saved_tables_of(engine::World& world) {
  auto* jm = JsonManager::instance(world);
  return jm ? jm->tables() : nullptr;
}

}  // namespace pawspa
