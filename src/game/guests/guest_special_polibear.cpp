/*
 * Drives the guard bear as a loop around one planner, Move_Polibear, which chooses a pest to run
 * at or a spot to roam to. The end of a run starts a strike, the end of a strike hits the pest,
 * and both a hit and a finished stroll lead back to the planner. The flag ready_ keeps the planner
 * idle until the walk in is over, and isActive switches it from waiting to guarding. An invitation
 * resets this state before the shared pattern takes over.
 */
#include "game/guests/guest_special_polibear.h"

#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/sound_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/special_guest_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/services/ad_manager.h"

namespace pawspa {

namespace {

constexpr int kTouchSound = 0;
constexpr double kRoamDelayMin = 1.0;
constexpr double kRoamDelayMax = 1.5;

engine::Vec3 point_of(const std::vector<engine::Vec3>& points, std::size_t k, const engine::Vec3& fallback) {
  return k < points.size() ? points[k] : fallback;
}

}  // namespace

void Guest_Special_Polibear::Invite_Special_Guest() {
  // The same object serves later visits, and on_leave clears neither isActive nor target_table, so
  // a bear hired last time would come back hired without this reset.
  ready_ = false;
  target_table = nullptr;
  isActive = false;
  Attack.kill();
  step_.kill();
  if (animator) animator->set_bool("Attack", false);
  Special_Guest_Pattern::Invite_Special_Guest();
}

void Guest_Special_Polibear::Ready_Special_Guest() {
  // Set before the planner is called below, which returns at once while ready_ is false.
  ready_ = true;
  Special_Guest_Pattern::Ready_Special_Guest();
  Move_Polibear();
}

bool Guest_Special_Polibear::gate_open() const { return !isActive && Special_Guest_Pattern::gate_open(); }

void Guest_Special_Polibear::run_to(const engine::Vec3& to, double speed, double delay, std::function<void()> then) {
  step_.kill();
  // Speed-based, so the second number is units per second and not a duration: at 0.8 a stroll of
  // 1.6 units takes 2 s once the delay is over.
  step_ = engine::move(object(), to, speed).set_speed_based().set_ease(engine::Ease::linear).set_delay(delay);
  step_.on_complete(std::move(then));
}

void Guest_Special_Polibear::Move_Polibear() {
  // Walking in, it re-plans once it stands ready (stopping the walk in would leave it without
  // its tap area); a strike lands first, and its end re-plans.
  if (!in_room() || !ready_ || striking()) return;
  sort("Room_Main", 4);
  // Clears whatever still moves the bear before a new step is chosen. A strike cannot be cut short
  // here, because the guard above has already returned while one runs.
  engine::kill_tweens(object());
  auto* pool = Pooling_Guest::instance(world());
  auto* hotdog = pool ? pool->Special_Guest_Hotdog : nullptr;
  auto* giraffe = pool ? pool->Special_Guest_Giraffe : nullptr;
  const engine::Vec3 here = object().position();
  // Testing the hotdog first gives it precedence when both pests are at work. A table without bear
  // points yields the bear's present position, so the run has no length and the strike follows
  // from there.
  if (isActive && hotdog && hotdog->isActive && hotdog->target_table) {
    target_table = hotdog->target_table;
    run_to(point_of(target_table->Polibear_Postion, 0, here), kRunSpeed, 0, [this] { Attack_Hotdog(); });
    return;
  }
  if (isActive && giraffe && giraffe->isAction && giraffe->Target_Table) {
    target_table = giraffe->Target_Table;
    run_to(point_of(target_table->Polibear_Postion, 0, here), kRunSpeed, 0, [this] { Attack_Giraffe(); });
    return;
  }
  const std::vector<engine::Vec2>* spots = &Waiting_Pos;
  if (isActive) {
    auto* manager = SpecialGuestManager::instance(world());
    spots = manager ? &manager->Polibear_RandomPosition : nullptr;
  }
  auto& random = world().random();
  // No further step is scheduled on this path, so the bear rests until something calls the planner
  // again.
  if (!spots || spots->empty()) {
    world().log().warning("Guest_Special_Polibear: no spots to roam; it stands still");
    return;
  }
  // The draw relies on range() leaving out its upper bound: 4 spots give an index from 0 to 3. The
  // same spot may come up twice running.
  const auto& spot = (*spots)[static_cast<std::size_t>(random.range(0, static_cast<int>(spots->size())))];
  const double delay = random.real(kRoamDelayMin, kRoamDelayMax);
  // Spots have no depth, so the bear keeps its own z. As the end of the stroll re-plans, a pest
  // that turns up meanwhile is noticed then at the latest.
  run_to({spot.x, spot.y, here.z}, kRoamSpeed, delay, [this] { Move_Polibear(); });
}

void Guest_Special_Polibear::strike(std::vector<engine::Vec3> Data_MassageTable::*points, std::size_t k,
                                    void (Guest_Special_Polibear::*then)()) {
  if (!target_table) return Move_Polibear();
  const auto stand = point_of(target_table->Polibear_Postion, 0, object().position());
  // A missing entry falls back to the standing point: the bear then stays in place for the
  // strike's 0.5 s out and 0.5 s back, and the hit still counts.
  const auto hit = point_of(target_table->*points, k, stand);
  Attack = engine::TweenManager::of(world()).sequence();
  Attack.append(engine::move(object(), hit, kStrikeSeconds).set_ease(engine::Ease::out_elastic))
      .append(engine::move(object(), stand, kStrikeSeconds).set_ease(engine::Ease::linear))
      .on_complete([this, then] {
        Attack = engine::Sequence();  // landed: the re-plan that follows may move the bear
        (this->*then)();
      });
}

void Guest_Special_Polibear::land_on(Special_Guest_Pest* pest) {
  // The hit comes before the re-plan, so the planner reads the pest's flags as the strike has left
  // them.
  if (pest) pest->Polibear_Attack();
  Move_Polibear();
}

void Guest_Special_Polibear::Attack_Hotdog() {
  strike(&Data_MassageTable::Hotdog_Postion, 0, &Guest_Special_Polibear::Check_AttackCount);
}

void Guest_Special_Polibear::Check_AttackCount() {
  auto* pool = Pooling_Guest::instance(world());
  land_on(pool ? pool->Special_Guest_Hotdog : nullptr);
}

void Guest_Special_Polibear::Attack_Giraffe() {
  // Both ends of this strike come from the bear's own points: it stands at entry 0 and lunges to
  // entry 1, whereas the hotdog has a separate list.
  strike(&Data_MassageTable::Polibear_Postion, 1, &Guest_Special_Polibear::Check_AttackCount_Giraffe);
}

void Guest_Special_Polibear::Check_AttackCount_Giraffe() {
  auto* pool = Pooling_Guest::instance(world());
  land_on(pool ? pool->Special_Guest_Giraffe : nullptr);
}

void Guest_Special_Polibear::Tap_Action() {
  auto* s = stories();
  // Without the story tables the bear counts as unseen and tells story 6000, and the offer is not
  // opened directly.
  if (s && !Json_Special_Story::unseen(s->List_Special_Polibear_Story)) {
    Popup_Special_Polibeaer();
    return;
  }
  show_story(s ? first_story(s->List_Special_Polibear_Story, 6000) : 6000);
}

void Guest_Special_Polibear::Popup_Special_Polibeaer() { show_offer(kOfferPopup); }

void Guest_Special_Polibear::Active_Polibear() {
  if (Point) Point->set_active(false);
  // A stroll under way is not interrupted here; the flag takes effect at the next re-plan, which
  // then looks for pests and uses the manager's spots.
  isActive = true;
  if (animator) animator->set_bool("Attack", true);
}

void Guest_Special_Polibear::on_leave() {
  // With ready_ down, a late call to the planner does nothing, so it cannot pull the leaving bear
  // back into the room.
  ready_ = false;
  Attack.kill();
  step_.kill();
  if (animator) animator->set_bool("Attack", false);
}

void UI_SpecialGuest_Polibear::Special_Cancle() {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kTouchSound);
  auto* pool = Pooling_Guest::instance(w);
  if (auto* bear = pool ? pool->Special_Guest_Polibear : nullptr) bear->Exit_Special_Guest();
  engine::popups(w).hide(Guest_Special_Polibear::kOfferPopup);
}

void UI_SpecialGuest_Polibear::Special_Polibear() {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kTouchSound);
  if (auto* ads = ADManager::instance(w)) ads->ViewAD(ADType::Special_Polibear, 0);
}

void register_polibear_components(engine::ComponentFactory& f) {
  f.add<Guest_Special_Polibear>("Guest_Special_Polibear", [](Guest_Special_Polibear& c, engine::FieldReader& r) {
    Special_Guest_Pattern::read_fields(c, r, "point");
    r.read_optional("Waiting_Pos", c.Waiting_Pos);
  });
  f.add<UI_SpecialGuest_Polibear>("UI_SpecialGuest_Polibear", [](UI_SpecialGuest_Polibear& c, engine::FieldReader& r) {
    UI_Special_Offer::bind(c, r, [&c] { c.Special_Cancle(); }, [&c] { c.Special_Polibear(); });
  });
}

}  // namespace pawspa
