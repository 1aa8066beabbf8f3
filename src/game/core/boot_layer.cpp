#include "game/core/boot_layer.h"

#include "engine/core/service.h"
#include "game/save/json_manager.h"
#include "game/core/stand_in_boot_layer.h"

namespace pawspa {

BootLayer& boot_layer(engine::World& world) {
  if (auto* b = world.service<BootLayer>()) return *b;
  // The table manager's tables once they are loaded; the in-memory values before (tests and
  // worlds without the boot road).
  if (auto* jm = JsonManager::instance(world); jm && jm->tables())
    if (auto* on_tables = world.service<BootLayerOnTables>(); on_tables && on_tables->layer) return *on_tables->layer;
  return engine::ensure_service<StandInBootLayer>(world);
}

}  // namespace pawspa
