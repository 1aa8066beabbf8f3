#include "game/save/table_load_road.h"

#include <memory>

namespace pawspa {

TableLoadRoad& table_load_road(engine::World& world) {
  if (auto* road = world.service<TableLoadRoad>()) return *road;
  world.provide<TableLoadRoad>(std::make_shared<TableLoadRoad>());
  return *world.service<TableLoadRoad>();
}

}  // namespace pawspa
