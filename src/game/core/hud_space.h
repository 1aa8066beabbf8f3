#pragma once
// Between the world and the HUD canvas. Flyers and pick-ups are world sprites that fly to the
// HUD currency icons; the icons are canvas widgets. A `HudIconAnchor` is a world object that
// stays over its icon (the flight target and the parent of landing flyers), and the floating
// texts, canvas widgets, are put over world points. A `HudWorldFollower` is the other way round:
// a canvas widget that stays over a world object (the counter's marker).
#include <cstdint>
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
  // Everything the anchor's place is worked out from (the camera, the screen, the icon's rects
  // up to its canvas, the anchor's own parents and place) as last seen: while it is the same,
  // following again would put the anchor where it is.
  std::vector<std::uint64_t> seen_, now_;
  void read_inputs(const engine::Camera& cam, std::vector<std::uint64_t>& out) const;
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
