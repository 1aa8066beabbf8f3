#pragma once
// Fitting the picture to the device, each component acting once on its first frame:
//   ScreenSafeArea   its rect's anchors become the safe area's share of the screen;
//   ScreenSizeSort   its local position becomes one of its per-resolution pairs (or stays);
//   Set_CameraSize   sets the camera's zoom by resolution (for scene bindings; no code calls it);
//   UI_CanvasScaler  on exactly 1080 x 2636 its canvas matches the width alone.
// The tables are the functions below, so they can be checked without a scene.
#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

// Which pair of a ScreenSizeSort a screen of W x H pixels uses.
enum class SizeSortPair { unchanged, p800, p2560, p2960, p3200 };
SizeSortPair size_sort_pair(int width, int height);
// The camera's orthographic size for a screen of W x H pixels.
double orthographic_size_for(int width, int height);
// Whether the canvas scaler switches to matching the width.
bool canvas_matches_width(int width, int height);
// The anchors (min, max) that keep a rect inside the safe area.
std::pair<engine::Vec2, engine::Vec2> safe_area_anchors(const engine::Rect& safe, int width, int height);

class ScreenSafeArea final : public engine::Component {
 protected:
  void start() override;
};

class ScreenSizeSort final : public engine::Component {
 public:
  double Dispose_X_800 = 0, Dispose_Y_800 = 0;
  double Dispose_X_2560 = 0, Dispose_Y_2560 = 0;
  double Dispose_X_2960 = 0, Dispose_Y_2960 = 0;
  double Dispose_X_3200 = 0, Dispose_Y_3200 = 0;
  double iPad_Dispose_X = 0, iPad_Dispose_Y = 0;

 protected:
  void start() override;
};

class Set_CameraSize final : public engine::Component {
 public:
  engine::GameObject* cam = nullptr;  // unset: the camera of this object
  bool apply_at_start = false;        // the scene's binding: size the camera on the first frame
  void Set_OrthographicSize();

 protected:
  void start() override;
};

class UI_CanvasScaler final : public engine::Component {
 protected:
  void start() override;
};

void register_screen_fitting(engine::ComponentFactory& factory);

}  // namespace pawspa
