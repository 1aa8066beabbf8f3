/*
 * Sends one apple out from the space rabbit and later on to the HUD apple icon; it supplies the
 * start point, scale and landing callback, while burst and fly from RewardFlyer do the moving.
 */
#include "game/guests/data_minigame_apple.h"

#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"
#include "game/guests/guest_special_spacerabbit.h"

namespace pawspa {

void Data_Minigame_Apple::Get_Minigame_Apple() {
  auto* pool = Pooling_Item::instance(world());
  auto* items = ItemManager::instance(world());
  // The apples jump out of the space rabbit (its pool panel's place without the rabbit).
  auto* rabbit = Guest_Special_Spacerabbit::instance(world());
  // With neither rabbit nor reward panel, the apple starts from its own position.
  const engine::Vec3 from = rabbit                                        ? rabbit->object().position()
                            : pool && pool->Panel_MinigameReward_Apple ? pool->Panel_MinigameReward_Apple->position()
                                                                       : object().position();
  burst(from, kStartScale, from, items ? items->UI_Apple_Icon : nullptr);
}

void Data_Minigame_Apple::Get_Minigame_Reward() {
  auto* pool = Pooling_Item::instance(world());
  auto* items = ItemManager::instance(world());
  // The callback looks the resources manager up on landing, not at take-off; if there is none
  // then, nothing is paid.
  fly(items ? items->UI_Apple_Icon : nullptr, kPunch, pool ? pool->Panel_MinigameReward_Apple : nullptr, [this] {
    if (auto* r = ResourcesManager::instance(world())) r->Get_MinigameReward_Apple_Complete();
  });
}

}  // namespace pawspa
