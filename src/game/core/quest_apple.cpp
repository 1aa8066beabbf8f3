/*
 * Places the flyer, sends it to the apple icon and leaves the payout to a callback handed to the
 * flight.
 */
#include "game/core/quest_apple.h"

#include "engine/ui/popup.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"

namespace pawspa {

void Quest_Apple::Get_Quest_Reward(float pos_x, float pos_y) {
  place({pos_x, pos_y, object().position().z}, "Tutorial");
  auto* pool = Pooling_Item::instance(world());
  auto* items = ItemManager::instance(world());
  num = 0;  // a single flyer pays for itself
  fly(items ? items->UI_Apple_Icon : nullptr, kPunch, pool ? pool->Panel_Quest_Apple : nullptr, [this] {
    // quest_value is read when the callback runs, so it must stay unchanged during the flight.
    if (auto* r = ResourcesManager::instance(world())) r->Update_Apple("+", quest_value, 1);
    engine::popups(world()).hide("UI-Popup_Attendance");
  });
}

}  // namespace pawspa
