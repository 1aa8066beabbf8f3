/*
 * Plays one apple through two tween stages and a landing step that returns it to its pool. Each
 * stage kills the tweens on the object before starting its own, so the flight can cut in on the
 * hop. The landing runs from the flight's completion callback, or directly when no icon is found.
 */
#include "game/rooms/counter/data_counter_reward_apple.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "game/core/game_manager.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"

namespace pawspa {

namespace {

// Null both when there is no item manager and when its icon is unset; callers treat the two alike.
engine::GameObject* apple_icon(engine::World& w) {
  auto* items = ItemManager::instance(w);
  return items ? items->UI_Apple_Icon : nullptr;
}

}  // namespace

void Data_CounterReward_Apple::Get_Counter_Apple() {
  auto& o = object();
  engine::kill_tweens(o);
  // Must come before the reparenting: these zeros mean the old parent's origin, and afterwards
  // they would mean the icon's.
  o.transform().local_position = {0, 0, 0};
  o.transform().local_scale = {1, 1, 1};
  if (auto* icon = apple_icon(world())) o.set_parent(icon, true);
  sort_on("UI");
  auto& random = world().random();
  // One draw feeds both jumps, so the hop carries on from the landing point: (0.3, -0.2) goes on
  // to (0.4, -0.3), and x = -0.3 would go on to -0.4. An x of exactly 0 hops to the right.
  const double x = random.real(-kSpread, kSpread);
  const double y = random.real(-kSpread, kSpread);
  auto seq = engine::TweenManager::of(world()).sequence();
  seq.append(engine::jump(o, Jump_Point(x, y), kJumpPower, 1, kJumpTime).set_ease(engine::Ease::linear))
      .append(engine::jump(o, Hop_Point(x, y), kHopPower, 1, kHopTime).set_ease(engine::Ease::linear));
  seq.set_target(&o);
}

// The flight ends on the icon itself: its place taken in its own space, wherever the HUD puts it.
// A first stage still hopping gives way to the flight (which starts from where the hop has got).
void Data_CounterReward_Apple::Get_Counter_Reward() {
  auto& o = object();
  engine::kill_tweens(o);
  auto* icon = apple_icon(world());
  // With no flight there is no completion callback, so the landing is called here; otherwise the
  // flyer would stay out of its pool and number 0 would never pay.
  if (!icon) {
    Get_Counter_Reward_Complete();
    return;
  }
  o.set_parent(icon, true);
  sort_on("UI");
  engine::move_local(o, {0, 0, 0}, kFlyTime).set_ease(engine::Ease::linear).on_complete([this] {
    Get_Counter_Reward_Complete();
  });
}

void Data_CounterReward_Apple::Get_Counter_Reward_Complete() {
  engine::World& w = world();
  // Only number 0 pays, so a burst pays once however many flyers it has. The payout needs neither
  // the sound nor the icon.
  if (num == 0) {
    if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kLandingSound);
    auto* icon = apple_icon(w);
    auto* gm = GameManager::instance(w);
    if (icon && gm) gm->Punch_Scale_Size(*icon, kPunch);
    if (auto* r = ResourcesManager::instance(w)) r->Get_CounterReward_Apple_Complete();
  }
  auto* pool = Pooling_Item::instance(w);
  go_home(pool ? pool->Panel_CounterReward_Apple : nullptr);
}

}  // namespace pawspa
