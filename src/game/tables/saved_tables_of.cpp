#include "game/tables/saved_tables_of.h"

#include "game/core/call_trace.h"
#include "game/save/json_manager.h"

namespace pawspa {

SavedTables* saved_tables_of(engine::World& world, const std::string& call) {
  if (auto* jm = JsonManager::instance(world); jm && jm->tables()) return jm->tables();
  trace_call(world, call);
  return nullptr;
}

}  // namespace pawspa
