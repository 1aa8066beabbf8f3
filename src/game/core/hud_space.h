#pragma once
// Between the world and the HUD canvas. Flyers and pick-ups are world sprites that fly to the
// HUD currency icons; the icons are canvas widgets. A `HudIconAnchor` is a world object that
// stays over its icon (the flight target and the parent of landing flyers), and the floating
// texts, canvas widgets, are put over world points. A `HudWorldFollower` is the other way round:
// a canvas widget that stays over a world object (the counter's marker).
#include <cstddef>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {
class Camera;
}

namespace pawspa {

// The local position under `ui_object`'s parent rect that shows over `world_point`.
engine::Vec3 world_to_canvas_local(const engine::GameObject& ui_object, const engine::Vec3& world_point);
// The same through a camera the caller already holds.
engine::Vec3 world_to_canvas_local(const engine::GameObject& ui_object, const engine::Vec3& world_point,
                                   const engine::Camera& camera);
// `units` world units in the canvas units of `ui_object`'s canvas.
double world_units_in_canvas(const engine::GameObject& ui_object, double units);

class HudIconAnchor final : public engine::Component {
 public:
  engine::RectTransform* icon = nullptr;
  // Moves the anchor over the icon's centre (done at start and after every frame's update).
  void Follow();

 protected:
  void start() override { Follow(); }
  void late_update(double) override { Follow(); }

 private:
  // One object on a path the anchor's place is worked out from, as last seen. An object's
  // components are never taken away, so its first rect and canvas stay while their count does.
  struct Seen {
    const engine::GameObject* object = nullptr;
    engine::Vec3 position, scale;
    std::size_t components = 0;
    const engine::RectTransform* rect = nullptr;
    const engine::Canvas* canvas = nullptr;
    engine::Vec2 anchor_min, anchor_max, pivot, size, reference;
    double match = 0;
    bool scale_with_screen = false;
  };
  // The camera's, the icon's and the anchor's paths to their roots, and the screen, camera and
  // anchor's own place: while all are as seen, following again would leave the anchor where it is.
  std::vector<Seen> seen_;
  const engine::Camera* seen_camera_ = nullptr;
  double seen_camera_size_ = 0;
  int seen_screen_w_ = 0, seen_screen_h_ = 0;
  engine::Vec3 placed_;
  bool followed_ = false;
  // Brings what was seen up to date; whether anything differed.
  bool look(const engine::Camera& cam);
};

class HudWorldFollower final : public engine::Component {
 public:
  HudWorldFollower() { presentation_only(); }
  engine::GameObject* target = nullptr;
  // Moves the widget over the target (done at start and after every frame's update).
  void Follow();

 protected:
  void start() override { Follow(); }
  void late_update(double) override { Follow(); }
};

}  // namespace pawspa
