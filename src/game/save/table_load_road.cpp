/*
 * Finds the world's start-up road, installing the do-little defaults on first use, and builds the
 * wait that a load begins with.
 */
#include "game/save/table_load_road.h"

#include <memory>

namespace pawspa {

TableLoadRoad& table_load_road(engine::World& world) {
  if (auto* road = world.service<TableLoadRoad>()) return *road;
  world.provide<TableLoadRoad>(std::make_shared<TableLoadRoad>());
  return *world.service<TableLoadRoad>();
}

engine::WaitUntil until_server_time_settled(engine::World& world) {
  // The road is looked up again at each poll; `world` is held by reference and must outlive the
  // wait.
  return engine::wait_until([&world] { return table_load_road(world).server_time_settled(world); });
}

}  // namespace pawspa
