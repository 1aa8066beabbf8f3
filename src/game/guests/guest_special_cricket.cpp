/*
 * Handles the cricket's taps and the night effects tied to them. A tap checks the story list
 * first: an unseen list opens the story, a seen one restarts the spotlight and then switches the
 * night look. The spotlight and its routine belong to NightManager, while the night look goes
 * through GameManager, which on_leave also uses to reset it.
 */
#include "game/guests/guest_special_cricket.h"

#include "engine/ui/animator.h"
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/small_behaviours.h"
#include "game/core/sound_manager.h"

namespace pawspa {

namespace {

constexpr int kTouchSound = 0;
constexpr const char* kSpotlightRoutine = "On_SpotLight";

}  // namespace

void Guest_Special_Cricket::Ready_Special_Guest() {
  Special_Guest_Pattern::Ready_Special_Guest();
  AnimChange(true);
  auto* s = stories();
  if (Point) Point->set_active(s && Json_Special_Story::unseen(s->List_Special_Cricket_Story));
}

void Guest_Special_Cricket::Tap_Action() {
  auto* s = stories();
  // Without a story object the list counts as unseen, so the tap shows story 7000 and does not
  // reach the night switch.
  if (!s || Json_Special_Story::unseen(s->List_Special_Cricket_Story)) {
    show_story(s ? first_story(s->List_Special_Cricket_Story, 7000) : 7000);
    if (Point) Point->set_active(false);
    return;
  }
  Active_SpotLight();
  if (auto* gm = GameManager::instance(world())) gm->SwitchNightTime();
}

// Static, with only the world and the light as arguments, so the wait can end without a cricket
// present.
engine::Routine Guest_Special_Cricket::On_SpotLight(engine::World& world, engine::GameObject& spotlight) {
  spotlight.set_active(true);
  co_await world.wait_seconds(kSpotlightSeconds);
  spotlight.set_active(false);
}

void Guest_Special_Cricket::Active_SpotLight() {
  if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kTouchSound);
  auto* night = NightManager::instance(world());
  if (!night || !night->Special_Guest_Spotlight) {
    world().log().warning("Guest_Special_Cricket: no spotlight in the scene");
    return;
  }
  // The old run is stopped by name first, or it would put the light out at its own end. Taps at 0
  // s and 6 s keep it lit until 16 s, not 10 s.
  night->Special_Guest_Spotlight->set_active(false);
  night->stop_routine(kSpotlightRoutine);
  night->start_routine(On_SpotLight(world(), *night->Special_Guest_Spotlight), kSpotlightRoutine);
}

void Guest_Special_Cricket::on_leave() {
  // Not here: nothing to leave (the night look stays as it is).
  if (!in_room()) return;
  if (auto* gm = GameManager::instance(world())) {
    gm->ChangeNightTime(1);
    gm->OffNightTime();
  }
  set_mirrored(true);
  AnimChange(false);
}

void register_cricket_components(engine::ComponentFactory& f) {
  f.add<Guest_Special_Cricket>("Guest_Special_Cricket", [](Guest_Special_Cricket& c, engine::FieldReader& r) {
    Special_Guest_Pattern::read_fields(c, r, "Point");
    r.ref("Effect_MusicNote", c.Effect_MusicNote, false);
  });
}

}  // namespace pawspa
