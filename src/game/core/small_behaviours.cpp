/*
 * Drives small scene effects from the engine's start, update and pointer callbacks, each component
 * working on its own object or on references filled in by register_small_behaviours. Most of the
 * polling ones run in fixed_update and do nothing when the light, image or target they need is
 * absent. The tap components stay quiet while a popup is visible, and Object_ActionWithSound also
 * shares GameManager's Select_Guest with whatever else can be selected.
 */
#include "game/core/small_behaviours.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

namespace pawspa {

namespace {

engine::Light2D* light_of(const engine::Component& c) { return c.object().get_component<engine::Light2D>(); }
bool any_popup(engine::World& w) { return engine::popups(w).any_visible(); }
// A null renderer counts as not shown, so a light or emitter without a target is switched off.
bool shows_sprite(const engine::SpriteRenderer* s) { return s && s->has_sprite() && s->is_active_and_enabled(); }

}  // namespace

void MassageDoor_Lighting::start() {
  auto& r = world().random();
  min_intensity = static_cast<float>(r.real(0.9, 1.2));
  max_intensity = static_cast<float>(r.real(2.0, 2.5));
  intensity_up = true;
  if (auto* l = light_of(*this)) l->intensity = min_intensity;
}

// Rises by 0.3 a second and falls by 0.45: from 1.0 to 2.2 takes about 4 seconds, and the way back
// about 2.7. Each turn draws a new bound for the opposite end, so no two pulses need match. The
// ranges 0.9 to 1.2 and 2.0 to 2.5 do not overlap, which keeps the minimum below the maximum.
void MassageDoor_Lighting::fixed_update(double dt) {
  auto* l = light_of(*this);
  if (!l) return;
  l->intensity += dt * (intensity_up ? 0.3 : -0.45);
  auto& r = world().random();
  if (l->intensity >= max_intensity) {
    // Drawn only at the turn itself; a light still above the maximum on the next step keeps the
    // minimum it has.
    if (intensity_up) min_intensity = static_cast<float>(r.real(0.9, 1.2));
    intensity_up = false;
  } else if (l->intensity <= min_intensity) {
    if (!intensity_up) max_intensity = static_cast<float>(r.real(2.0, 2.5));
    intensity_up = true;
  }
}

void PC_Lighting::fixed_update(double dt) {
  rand_time += static_cast<float>(dt);
  // Time is gathered until it passes 0.1 s, then reset to zero with the excess dropped: steps of
  // 0.03 s change the light on every fourth step.
  if (rand_time <= 0.1f) return;
  if (auto* l = light_of(*this)) l->intensity = world().random().range_inclusive(3, 9);
  rand_time = 0;
}

void RestroomStar_Lighting::fixed_update(double dt) {
  rand_time += static_cast<float>(dt);
  if (rand_time <= 0.1f) return;
  Rand_Intensity();
  rand_time = 0;
}

void CheckLightObject::fixed_update(double) {
  if (auto* l = light_of(*this)) l->set_enabled(shows_sprite(target_sprite));
}

void CheckNightParticle::start() { ps = object().get_component<engine::ParticleEmitter>(); }

void CheckNightParticle::fixed_update(double) {
  moduleEnabled = shows_sprite(target_sprite);
  if (ps) ps->emitting = moduleEnabled;
}

void Object_Action::on_pointer_up(const engine::PointerEvent&) {
  if (any_popup(world())) return;
  if (auto* a = object().get_component<engine::Animator>(); a && a->has_controller()) a->set_trigger("Action");
}

void Object_ActionWithSound::start() {
  isAnim = false;
  if (auto* a = object().get_component<engine::Animator>())
    a->add_event_listener([this](std::string_view event, std::string_view) {
      // This event is what clears isAnim after a tap; an animation that does not raise it leaves
      // the object deaf to further taps.
      if (event == "Anim_Complete") Anim_Complete();
    });
}

// Pressing claims Select_Guest for this object. The release plays only if the claim still stands,
// and leaving the object with the pointer gives it up, so a press dragged away does not count as a
// tap.
void Object_ActionWithSound::on_pointer_down(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  if (gm && gm->Select_Guest != &object() && !any_popup(world())) gm->Select_Guest = &object();
}

void Object_ActionWithSound::on_pointer_up(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  if (!gm) return;
  auto* a = object().get_component<engine::Animator>();
  if (!any_popup(world()) && gm->Select_Guest == &object() && !gm->isStory && !gm->isTutorial && a &&
      a->has_controller() && !isAnim) {
    isAnim = true;
    a->set_trigger("Action");
    if (auto* s = SoundManager::instance(world())) s->SFX_Sound(sfx_id);
  }
  // Reached even when the tap played nothing, so the selection is handed back during a story, a
  // tutorial or a running animation as well.
  gm->UnSelect_Scale(object());
}

void Object_ActionWithSound::on_pointer_exit(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  if (gm && gm->Select_Guest == &object()) gm->UnSelect_DontScale(object());
}

// The animation picks the moment its object is deactivated, by raising "ActiveFalse". Without an
// animator no listener is added.
void AnimFalse::start() {
  if (auto* a = object().get_component<engine::Animator>())
    a->add_event_listener([this](std::string_view event, std::string_view) {
      if (event == "ActiveFalse") ActiveFalse();
    });
}

void IconByTextLength::fixed_update(double) {
  if (!icon || !text) return;
  auto* rt = icon->get_component<engine::RectTransform>();
  if (!rt) return;
  // Measured anew at each fixed step, so the icon follows text changes. A label 300 wide with an
  // icon 40 wide puts x at 300 - 2.5 * 40 = 200; y is kept.
  rt->set_anchored_position({text->preferred_width() - 2.5 * rt->rect_size().x, rt->anchored_position().y});
}

// dt is left out on purpose of the unit, degrees a frame: a speed of 2 turns 120 degrees a second
// at 60 frames and 60 degrees at 30.
void ImageRotate::update(double) { object().transform().local_rotation_z += rotate_speed; }

void Image_Random_Color::fixed_update(double dt) {
  changetime += static_cast<float>(dt);
  if (changetime <= 0.1f) return;
  if (auto* img = object().get_component<engine::Image>()) {
    auto& r = world().random();
    img->set_color({r.value(), r.value(), r.value(), 1});
  }
  changetime = 0;
}

// Only stores the target; the next fixed_update resizes the hole, the panels and the colliders.
void AlphaModule::Set_AlphaRect_Direct(float width, float height) {
  alpha_width = width;
  alpha_height = height;
}

void AlphaModule::Set_AlphaRect_Move(float width, float height, float pos_x, float pos_y) {
  if (Main_Image) {
    // Ends a move still under way, so that two tweens do not pull the hole to different places.
    // The size does not glide with the position: it takes the new value at the next fixed step,
    // while the move lasts kMoveSeconds.
    engine::TweenManager::of(world()).kill(&Main_Image->object());
    engine::move_local(Main_Image->object(), {pos_x, pos_y, Main_Image->object().transform().local_position.z}, kMoveSeconds)
        .set_ease(engine::Ease::linear);
  }
  Set_AlphaRect_Direct(width, height);
}

void AlphaModule::fixed_update(double) {
  if (!Main_Image) return;
  Main_Image->size = {alpha_width, alpha_height};
  // Read back after the size is set, so the panels take the height the hole really has in its
  // layout.
  const double hole_height = Main_Image->rect_size().y;
  for (std::size_t i = 0; i < Side_Panel.size(); ++i) {
    if (!Side_Panel[i]) continue;
    Side_Panel[i]->size = {kSidePanelWidth, hole_height};
    // Boxes pair with panels by index. A shorter box list or a null entry leaves that panel
    // without a resized collider, and a null panel skips its box too.
    if (i < Side_Box.size() && Side_Box[i]) Side_Box[i]->size = Side_Panel[i]->rect_size();
  }
}

void register_small_behaviours(engine::ComponentFactory& f) {
  f.add<MassageDoor_Lighting>("MassageDoor_Lighting");
  f.add<PC_Lighting>("PC_Lighting");
  f.add<RestroomStar_Lighting>("RestroomStar_Lighting");
  f.add<CheckLightObject>("CheckLightObject",
                          [](CheckLightObject& c, engine::FieldReader& r) { r.ref("target_sprite", c.target_sprite); });
  f.add<CheckNightParticle>("CheckNightParticle",
                            [](CheckNightParticle& c, engine::FieldReader& r) { r.ref("target_sprite", c.target_sprite); });
  f.add<NightManager>("NightManager", [](NightManager& c, engine::FieldReader& r) {
    r.ref("Special_Guest_Spotlight", c.Special_Guest_Spotlight, false);
  });
  f.add<Object_Action>("Object_Action");
  f.add<Object_ActionWithSound>("Object_ActionWithSound",
                                [](Object_ActionWithSound& c, engine::FieldReader& r) { r.read_optional("sfx_id", c.sfx_id); });
  // PEDestoryTimed adds nothing to the base component; it is registered by name only.
  f.add<PEDestoryTimed>("PEDestoryTimed");
  f.add<AnimFalse>("AnimFalse");
  f.add<IconByTextLength>("IconByTextLength", [](IconByTextLength& c, engine::FieldReader& r) {
    r.ref("icon", c.icon);
    r.ref("text", c.text);
  });
  f.add<ImageRotate>("ImageRotate", [](ImageRotate& c, engine::FieldReader& r) { r.read_optional("rotate_speed", c.rotate_speed); });
  f.add<Image_Random_Color>("Image_Random_Color");
  f.add<AlphaModule>("AlphaModule", [](AlphaModule& c, engine::FieldReader& r) {
    r.ref("Main_Image", c.Main_Image, false);
    r.refs("Side_Panel", c.Side_Panel, false);
    r.refs("Side_Box", c.Side_Box, false);
  });
}

}  // namespace pawspa
