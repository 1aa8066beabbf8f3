/*
 * Moves a burst's flyer through its stages: burst() throws it out, fly() sends it to the icon, and
 * go_home() hides it again. burst(), fly() and place() first stop running tweens, so a new stage
 * doesn't compete with the last one for the position. Payment hangs on the landing of flyer 0.
 */
#include "game/core/reward_flyer.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/render.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

namespace pawspa {

void RewardFlyer::burst(const engine::Vec3& from, double scale, const engine::Vec3& around, engine::GameObject* icon) {
  auto& o = object();
  engine::kill_tweens(o);
  o.set_position(from);
  o.transform().local_scale = {scale, scale, scale};
  if (icon) o.set_parent(icon, true);
  sort_on("UI");
  auto& random = world().random();
  // A point of the disc of radius 0.5 around `around`, uniform over its area.
  const double r = 0.5 * std::sqrt(random.value());
  const double a = random.real(0, 2 * M_PI);
  const engine::Vec3 p{around.x + r * std::cos(a), around.y + r * std::sin(a), from.z};
  const double len = std::hypot(p.x - around.x, p.y - around.y);
  // The offset is a tenth of a unit along the line from the centre; a point exactly on the centre
  // has no direction and gets none. With the centre at (0, 0) and p at (0.3, 0.4), the length is
  // 0.5 and the hop ends at (0.36, 0.38).
  const double ox = len > 0 ? (p.x - around.x) / len * 0.1 : 0;
  const double oy = len > 0 ? (p.y - around.y) / len * 0.1 : 0;
  const engine::Vec3 hop{p.x + ox, p.y + oy - 0.1, p.z};
  auto seq = engine::TweenManager::of(world()).sequence();
  seq.append(engine::jump(o, p, 1.0, 1, kJumpSeconds)).append(engine::jump(o, hop, 0.3, 1, kHopSeconds));
  seq.set_target(&o);
}

void RewardFlyer::fly(engine::GameObject* icon, double punch, engine::GameObject* panel, std::function<void()> paid) {
  auto& o = object();
  engine::kill_tweens(o);
  // With no icon there is nowhere to fly, so flyer 0 pays at once, without sound or punch, and the
  // reward isn't lost.
  if (!icon) {
    if (num == 0 && paid) paid();
    go_home(panel);
    return;
  }
  engine::move(o, icon->position(), kFlySeconds).on_complete([this, icon, punch, panel, paid = std::move(paid)] {
    if (num == 0) {
      if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kLandingSound);
      if (auto* gm = GameManager::instance(world())) gm->Punch_Scale_Size(*icon, punch);
      if (paid) paid();
    }
    go_home(panel);
  });
}

void RewardFlyer::place(const engine::Vec3& at, const char* layer) {
  auto& o = object();
  engine::kill_tweens(o);
  o.set_position(at);
  sort_on(layer);
}

void RewardFlyer::sort_on(const char* layer) {
  if (auto* sprite = object().get_component<engine::SpriteRenderer>()) sprite->sorting_layer = layer;
}

void RewardFlyer::go_home(engine::GameObject* panel) {
  auto& o = object();
  if (panel) o.set_parent(panel, true);
  sort_on("Room_Main");
  o.set_active(false);
}

}  // namespace pawspa
