/*
 * Sends one reward icon out of the counter and then on its flight, looking up the managers at each
 * step and passing null for an icon or panel it cannot find.
 */
#include "game/rooms/massage_rest/data_counter_reward_apple.h"

#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"

namespace pawspa {

void Data_CounterReward_Apple::Get_Counter_Apple() {
  auto* pool = Pooling_Item::instance(world());
  auto* items = ItemManager::instance(world());
  const engine::Vec3 from = pool && pool->Panel_CounterReward_Apple ? pool->Panel_CounterReward_Apple->position() : object().position();
  burst(from, 1, {0, 0, 0}, items ? items->UI_Apple_Icon : nullptr);
}

void Data_CounterReward_Apple::Get_Counter_Reward() {
  auto* pool = Pooling_Item::instance(world());
  auto* items = ItemManager::instance(world());
  fly(items ? items->UI_Apple_Icon : nullptr, kPunch, pool ? pool->Panel_CounterReward_Apple : nullptr, [this] {
    // The manager is looked up when the callback runs; without one, nothing is paid.
    if (auto* r = ResourcesManager::instance(world())) r->Get_CounterReward_Apple_Complete();
  });
}

}  // namespace pawspa
