/*
 * Drives the emperor's visit around a timed phase guarded by isActive. A tap opens the story,
 * starts the phase or, while it runs, drops a pick-up. Emperor_Active sets the flag and the clock,
 * then starts a chain of random loops in which each finished loop picks the next. fixed_update
 * runs the clock down and asks for the exit at 0; on_leave clears the flag, which stops both clock
 * and chain.
 */
#include "game/guests/guest_special_emperor.h"

#include <cmath>
#include <limits>

#include "engine/text/text_format.h"
#include "engine/ui/animator.h"
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/boot_layer.h"
#include "game/core/pickup_drop.h"
#include "game/core/resources_manager.h"
#include "game/core/world_overlay.h"
#include "game/guests/data_path.h"
#include "game/guests/path_manager.h"
#include "game/guests/special_guest_manager.h"

namespace pawspa {

namespace {

constexpr int kBookNumber = 1;
constexpr int kReport = 30;
constexpr int kAppleDraws = 90;  // 0..89 of 0..99 drop apples
constexpr double kHonorMin = 1.0;
constexpr double kHonorMax = 3.0;
constexpr const char* kLoops = "List_Special_Path_EmperorNyang_Loop";

// Takes the balance from ResourcesManager, or from the boot layer's user data when there is no
// manager.
double honor_balance(engine::World& w) {
  if (auto* r = ResourcesManager::instance(w)) return r->Value_Honor;
  return boot_layer(w).UserData_Honor();
}

}  // namespace

// The clamp comes before the cast because converting a double outside int's range is undefined.
// 3.9 gives 6 and -2.5 gives -4; 1.5e9 doubles to 3e9 and is held at 2147483647. Infinity gives 0,
// like NaN.
int Guest_Special_EmperorNyang::Apple_Value(double honor) {
  if (!std::isfinite(honor)) return 0;
  const double twice = 2 * std::trunc(honor);
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  return static_cast<int>(twice >= kMax ? kMax : (twice <= kMin ? kMin : twice));
}

void Guest_Special_EmperorNyang::Invite_Special_Guest() {
  isActive = false;
  ActiveTime = 0;
  if (TextCanvas) {
    TextCanvas->set_active(false);
    if (auto* overlay = TextCanvas->get_component<WorldOverlay>()) overlay->target = &object();
  }
  Special_Guest_Pattern::Invite_Special_Guest();
}

void Guest_Special_EmperorNyang::Tap_Action() {
  if (isActive) {
    Drop_Item();
    return;
  }
  auto* s = stories();
  if (s && !Json_Special_Story::unseen(s->List_Special_Emperornyang_Story)) {
    Emperor_Active();
    return;
  }
  show_story(s ? first_story(s->List_Special_Emperornyang_Story, 2000) : 2000);
}

void Guest_Special_EmperorNyang::Emperor_Active() {
  // A second call during the phase would refill the clock, roll the report again and start a
  // second chain of walks.
  if (!in_room() || isActive) return;
  isActive = true;
  ActiveTime = kActiveSeconds;
  if (Point) Point->set_active(false);
  GetRand_Report_EmperorNyang();
  Emperor_ActiveMove();
}

void Guest_Special_EmperorNyang::Emperor_ActiveMove() {
  // Should a loop end after the phase is over, this test breaks the chain.
  if (!isActive) return;
  auto* paths = PathManager::instance(world());
  const int loops = paths ? static_cast<int>(paths->List_Special_Path_EmperorNyang_Loop.size()) : 0;
  if (loops == 0) {
    world().log().warning("Guest_Special_EmperorNyang: no loops to walk; it stands while active");
    return;
  }
  const int k = world().random().range(0, loops);
  const auto* loop = paths->path(kLoops, k);
  // An empty loop would call the next one at once, for ever.
  if (!loop || loop->points.empty()) {
    world().log().warning("Guest_Special_EmperorNyang: loop " + std::to_string(k) + " has no points; it stands");
    return;
  }
  walk(kLoops, k, [this] { Emperor_ActiveMove(); });
}

void Guest_Special_EmperorNyang::fixed_update(double dt) {
  // The test on ActiveTime keeps the exit a single request: once the clock is at or below 0, later
  // steps return here.
  if (!isActive || ActiveTime <= 0) return;
  ActiveTime -= dt;
  if (ActiveTime <= kCountdownFrom) {
    if (TextCanvas) TextCanvas->set_active(true);
    if (Countdown) Countdown->set_text(engine::format_fixed(ActiveTime, 0));
  }
  if (ActiveTime <= 0) Exit_Special_Guest();
}

void Guest_Special_EmperorNyang::Drop_Item() {
  engine::World& w = world();
  // The upper bound is exclusive, so r is 0 to 99: 89 drops apples, 90 drops honor. The balance is
  // read at each drop; with 12.7 honor an apple drop is worth 24.
  const int r = w.random().range(0, 100);
  const engine::Vec3 at = object().position();
  const DropPlace place{at, at};
  // No free pick-up of the kind drawn: nothing drops.
  if (r < kAppleDraws) Drop_Emperor_Apple(w, place, Apple_Value(honor_balance(w)));
  else Drop_Emperor_Honor(w, place, w.random().real(kHonorMin, kHonorMax));
}

void Guest_Special_EmperorNyang::GetRand_Report_EmperorNyang() { Roll_Report_OneIn20(world(), kReport); }

void Guest_Special_EmperorNyang::on_leave() {
  isActive = false;
  ActiveTime = 0;
  if (TextCanvas) TextCanvas->set_active(false);
}

void Guest_Special_EmperorNyang::after_leave() {
  if (auto* manager = SpecialGuestManager::instance(world())) manager->GetDictionary_SpecialGuest(kBookNumber);
}

void register_emperor_components(engine::ComponentFactory& f) {
  f.add<Guest_Special_EmperorNyang>("Guest_Special_EmperorNyang",
                                    [](Guest_Special_EmperorNyang& c, engine::FieldReader& r) {
                                      // The key is lower-case here, unlike the cricket's "Point".
                                      // TextCanvas and Countdown may stay null, as each use tests
                                      // them.
                                      Special_Guest_Pattern::read_fields(c, r, "point");
                                      r.ref("TextCanvas", c.TextCanvas, false);
                                      r.ref("Countdown", c.Countdown, false);
                                    });
}

}  // namespace pawspa
