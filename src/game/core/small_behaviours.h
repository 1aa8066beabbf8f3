#pragma once
// Small behaviours placed on scene objects to bring the rooms to life: pulsing and flickering
// lights, lights and particles that follow whether a room object is shown, tap animations with
// and without sound, an icon that follows a label's length, a rotating image (turning per frame,
// not per second), a colour cycle, the night's spotlight holder and the tutorial's spotlight
// mask, whose dark side panels and their input-blocking colliders follow the hole's size.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class MassageDoor_Lighting final : public engine::Component {
 public:
  float min_intensity = 0, max_intensity = 0;
  bool intensity_up = true;

 protected:
  void start() override;
  void fixed_update(double dt) override;
};

class PC_Lighting final : public engine::Component {
 public:
  float rand_time = 0;

 protected:
  void fixed_update(double dt) override;
};

// Its light never changes: the intensity step is empty.
class RestroomStar_Lighting final : public engine::Component {
 public:
  float rand_time = 0;
  void Rand_Intensity() {}

 protected:
  void fixed_update(double dt) override;
};

class CheckLightObject final : public engine::Component {
 public:
  engine::SpriteRenderer* target_sprite = nullptr;

 protected:
  void fixed_update(double dt) override;
};

class CheckNightParticle final : public engine::Component {
 public:
  engine::SpriteRenderer* target_sprite = nullptr;
  engine::ParticleEmitter* ps = nullptr;
  bool moduleEnabled = false;

 protected:
  void start() override;
  void fixed_update(double dt) override;
};

class NightManager final : public engine::Singleton<NightManager> {
 public:
  engine::GameObject* Special_Guest_Spotlight = nullptr;
};

class Object_Action final : public engine::Component, public engine::PointerHandler {
 public:
  void on_pointer_up(const engine::PointerEvent&) override;
};

// One tap plays one animation at a time: a tap during the animation plays nothing.
class Object_ActionWithSound final : public engine::Component, public engine::PointerHandler {
 public:
  int sfx_id = 0;
  bool isAnim = false;
  // Called by the animation's end (the animation event "Anim_Complete").
  void Anim_Complete() { isAnim = false; }
  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent&) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 protected:
  void start() override;
};

class PEDestoryTimed final : public engine::Component {};

class AnimFalse final : public engine::Component {
 public:
  void ActiveFalse() { object().set_active(false); }

 protected:
  void start() override;
};

class IconByTextLength final : public engine::Component {
 public:
  engine::GameObject* icon = nullptr;
  engine::Label* text = nullptr;

 protected:
  void fixed_update(double dt) override;
};

class ImageRotate final : public engine::Component {
 public:
  float rotate_speed = 0;  // degrees a frame

 protected:
  void update(double dt) override;
};

class Image_Random_Color final : public engine::Component {
 public:
  float changetime = 0;

 protected:
  void fixed_update(double dt) override;
};

class AlphaModule final : public engine::Component {
 public:
  static constexpr double kSidePanelWidth = 1024;
  static constexpr double kMoveSeconds = 0.5;
  engine::RectTransform* Main_Image = nullptr;
  std::vector<engine::RectTransform*> Side_Panel;
  std::vector<engine::BoxCollider2D*> Side_Box;
  float alpha_width = 0, alpha_height = 0;  // the hole's target size
  float alpha_pos_x = 0, alpha_pos_y = 0;   // kept with the component; no code reads them

  void Set_AlphaRect_Direct(float width, float height);
  void Set_AlphaRect_Move(float width, float height, float pos_x, float pos_y);

 protected:
  void fixed_update(double dt) override;
};

void register_small_behaviours(engine::ComponentFactory& factory);

}  // namespace pawspa
