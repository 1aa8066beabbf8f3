/*
 * Counts hits on a pest until it is chased, then sends it off or opens its first story. Taps and
 * guard bear strikes both go through add_taps, which updates the count, the bar and the hit
 * effect, and then through chased_now once the limit is reached. Derived classes supply the effect
 * area, the story list and their own reaction. The effect component hides its object when its
 * animation ends.
 */
#include "game/guests/special_guest_pest.h"

#include "engine/ui/animator.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/world_overlay.h"
#include "game/guests/special_guest_manager.h"

namespace pawspa {

void Guest_Special_Hotdog_Effect::start() {
  auto* animator = object().get_component<engine::Animator>();
  if (!animator) return;
  // The animation's end and its named event both hide the object; whichever comes second changes
  // nothing.
  animator->add_end_listener([this](std::string_view) { ActiveFalse(); });
  animator->add_event_listener([this](std::string_view event, std::string_view) {
    if (event == "ActiveFalse") ActiveFalse();
  });
}

void Guest_Special_Hotdog_Effect::ActiveFalse() { object().set_active(false); }

void Guest_Special_Hotdog_Effect::Restart() {
  object().set_active(false);
  object().set_active(true);
  auto* animator = object().get_component<engine::Animator>();
  // Replays the current state by name, which needs a controller and a state already entered.
  if (animator && animator->has_controller() && !animator->current_state().empty())
    animator->play(animator->current_state());
}

void Special_Guest_Pest::reset_chase() {
  // Tap_Count and the bar's fill are not changed here.
  if (!Tap_Canvas) return;
  Tap_Canvas->set_active(false);
  if (auto* overlay = Tap_Canvas->get_component<WorldOverlay>()) overlay->target = &object();
}

void Special_Guest_Pest::add_taps(int taps, bool effect) {
  if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kTapSound);
  if (Tap_Canvas) Tap_Canvas->set_active(true);
  Tap_Count += taps;
  if (effect && Tap_Effect) {
    const EffectArea a = effect_area();
    auto& r = world().random();
    const double x = r.real(a.x_min, a.x_max);
    const double y = r.real(a.y_min, a.y_max);
    Tap_Effect->transform().local_position = {x, y, Tap_Effect->transform().local_position.z};
    if (auto* e = Tap_Effect->get_component<Guest_Special_Hotdog_Effect>()) e->Restart();
    else Tap_Effect->set_active(true);
  }
  // The cast avoids whole-number division, which would give 0 for any count below 20; 5 taps fill
  // 0.25.
  if (Tap_Bar) Tap_Bar->set_fill_amount(static_cast<double>(Tap_Count) / kChaseTaps);
}

void Special_Guest_Pest::Count_Tap() {
  // Tested before and after the tap, so only the tap that goes from 19 to 20 starts the leave.
  if (chased()) return;
  add_taps(1, true);
  if (chased()) chased_now(false);
}

void Special_Guest_Pest::Polibear_Attack() {
  // A pest already chased never leaves twice.
  if (chased() || !in_room()) return;
  // A strike can pass the limit: 18 + 4 gives 22, which still counts as chased.
  add_taps(kStrikeTaps, strike_shows_effect());
  if (chased()) chased_now(true);
}

void Special_Guest_Pest::chased_now(bool by_strike) {
  if (Tap_Canvas) Tap_Canvas->set_active(false);
  on_chased();
  set_tap_area(false);
  if (by_strike) GetRand_Report_RunawayByPolibear();
  auto* list = story_list();
  auto* gm = GameManager::instance(world());
  // Without a story list the story counts as unseen, and the fallback index is shown below.
  const bool seen = list && !Json_Special_Story::unseen(*list);
  // A strike can land while another story is open; the pest then leaves without opening its own
  // over it.
  if (seen || (by_strike && gm && gm->isStory)) {
    Exit_Special_Guest();
    return;
  }
  before_story();
  show_story(list ? first_story(*list, story_fallback()) : story_fallback());
}

void Special_Guest_Pest::GetRand_Report_RunawayByPolibear() {
  Roll_Report_OneIn20(world(), kRunawayByPolibearReport);
}

}  // namespace pawspa
