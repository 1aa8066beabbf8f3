/*
 * Runs the decoration as small loops that renew themselves. The wave and the star lights chain
 * tweens, each completion starting the next move, while the flicker and the stars' turning advance
 * with the fixed step. Trees and the splash wait for their animator instead, through listeners
 * added in start. The registration at the end also reads the wave's ease from its design.
 */
#include "game/waterpark/waterpark_decoration.h"

#include <array>
#include <utility>

#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/design.h"
#include "engine/ui/render.h"
#include "game/core/core_popups.h"
#include "game/core/sound_manager.h"
#include "game/waterpark/waterpark_drift.h"

namespace pawspa {

namespace {

void sound(engine::World& w, int index) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(index);
}

// The eases a wave's design may name.
constexpr std::array<std::pair<const char*, engine::Ease>, 8> kEaseNames{{{"linear", engine::Ease::linear},
                                                                           {"in_sine", engine::Ease::in_sine},
                                                                           {"out_sine", engine::Ease::out_sine},
                                                                           {"in_out_sine", engine::Ease::in_out_sine},
                                                                           {"in_quad", engine::Ease::in_quad},
                                                                           {"out_quad", engine::Ease::out_quad},
                                                                           {"in_out_quad", engine::Ease::in_out_quad},
                                                                           {"in_out_cubic", engine::Ease::in_out_cubic}}};

}  // namespace

// --- Palm tree --------------------------------------------------------------------------------

engine::Animator* Object_Waterpark_Tree::animator() const { return object().get_component<engine::Animator>(); }

// The names must match the animation's event names exactly; a clip that never sends "AnimEnd"
// leaves the tree busy and deaf to further taps.
void Object_Waterpark_Tree::start() {
  if (auto* a = animator())
    a->add_event_listener([this](std::string_view event, std::string_view) {
      if (event == "AnimEnd") AnimEnd();
      else if (event == "SFX_Palmtree_Drop") SFX_Palmtree_Drop();
    });
}

void Object_Waterpark_Tree::SFX_Palmtree_Drop() { sound(world(), kDropSound); }

void Object_Waterpark_Tree::on_pointer_up(const engine::PointerEvent& e) {
  if (!e.over || isAction) return;
  // Under a popup the tree plays nothing, so it is not marked busy either: only an animation's
  // end clears the mark.
  if (any_popup_visible(world())) return;
  isAction = true;
  sound(world(), kTapSound);
  // The upper bound is not drawn, so 0 to 4 give "Special" and 5 to 99 give "Action".
  const int r = world().random().range(0, 100);
  if (auto* a = animator()) a->set_trigger(r < kSpecialBelow ? "Special" : "Action");
}

// --- Wave -------------------------------------------------------------------------------------

void Object_Waterpark_Wave::Move_Wave() {
  // The last leg ends at -4.3, so each cycle has to jump back to the top before the first tween
  // starts; x and z are set to 0 as well.
  object().transform().local_position = {0, kTop, 0};
  engine::move_local_y(object(), 0.4, 4).set_ease(engine::Ease::linear).on_complete([this] { Move_Up(); });
}

void Object_Waterpark_Wave::Move_Up() {
  engine::move_local_y(object(), 1.0, 4).set_ease(engine::Ease::linear).on_complete([this] { Move_Down(); });
}

void Object_Waterpark_Wave::Move_Down() {
  // The only leg that uses the design's ease, and the fastest: 3.3 units in 2 s, against 3.9 units
  // in 4 s for the first.
  engine::move_local_y(object(), -2.3, 2).set_ease(ease).on_complete([this] { Move_SlowDown(); });
}

void Object_Waterpark_Wave::Move_SlowDown() {
  engine::move_local_y(object(), -kTop, 6).set_ease(engine::Ease::linear).on_complete([this] { Move_Wave(); });
}

// --- Lights -----------------------------------------------------------------------------------

void WateparkTree_Lighting::fixed_update(double dt) {
  rand_time += static_cast<float>(dt);
  // The time past the limit is dropped, not carried over: with steps of 0.03 s the radius changes
  // on the fourth step, at 0.12 s, and counting restarts from 0.
  if (rand_time > kFlickerSeconds) {
    Rand_Intensity();
    rand_time = 0;
  }
}

void WateparkTree_Lighting::Rand_Intensity() {
  if (auto* light = object().get_component<engine::Light2D>()) light->outer_radius = world().random().real(1.3, 1.7);
}

// One call keeps the star drifting, as the finished move calls this again. Speed is in units per
// second, so the duration follows the distance: 6 units at speed 2 take 3 s, after the delay.
// Drawing into locals fixes the order in which the random numbers are used.
void WaterparkStar_Lighting::Test_Move() {
  auto& r = world().random();
  const double x = r.real(-24, -19);
  const double y = r.real(-5, 4);
  const double speed = r.real(1, 2);
  const double delay = r.real(0.3, 0.6);
  drift_to(object(), {x, y, 0}, speed, delay, [this] { Test_Move(); });
}

// Turning changes only the rotation, so it runs alongside the drift and through its delays; a full
// turn takes 12 s.
void WaterparkStar_Lighting::fixed_update(double dt) { object().transform().local_rotation_z += dt * kTurnPerSecond; }

// --- Splash -----------------------------------------------------------------------------------

void Waterpark_Splash::start() {
  if (auto* a = object().get_component<engine::Animator>())
    a->add_end_listener([this](std::string_view) { object().set_active(false); });
}

void register_waterpark_decoration_components(engine::ComponentFactory& f) {
  f.add<Object_Waterpark_Tree>("Object_Waterpark_Tree");
  f.add<Object_Waterpark_Wave>("Object_Waterpark_Wave", [](Object_Waterpark_Wave& c, engine::FieldReader& r) {
    std::string name;
    r.read_optional("ease", name);
    // Without a name the wave keeps its default, in_out_sine.
    if (name.empty()) return;
    for (const auto& [n, e] : kEaseNames)
      if (name == n) {
        c.ease = e;
        return;
      }
    // A misspelt or differently capitalised name stops here instead of quietly falling back to the
    // default.
    throw engine::DesignError("Object_Waterpark_Wave: unknown ease '" + name + "'");
  });
  f.add<WateparkTree_Lighting>("WateparkTree_Lighting");
  f.add<WaterparkStar_Lighting>("WaterparkStar_Lighting");
  f.add<Waterpark_Splash>("Waterpark_Splash");
}

}  // namespace pawspa
