/*
 * Fits the scene to the device by mapping the screen's pixel size to layout values. The free
 * functions hold the thresholds and touch no scene state; each component's start() reads the size
 * from the render model and applies one result to its own object or camera. A missing target
 * component leaves things as they are.
 */
#include "game/core/screen_fitting.h"

#include "engine/ui/design.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace pawspa {

// Width picks the branch, and height matters only from 1080 up: 1080 x 1920 gives p2560, 1080 x
// 2160 gives p2960 and 1080 x 2400 gives p3200. A height of exactly 2300 keeps the scene's own
// position.
SizeSortPair size_sort_pair(int w, int h) {
  if (w >= 1080) {
    if (h > 2300) return SizeSortPair::p3200;
    if (h == 2300) return SizeSortPair::unchanged;
    if (h > 1920) return SizeSortPair::p2960;
    return SizeSortPair::p2560;
  }
  if (w >= 721 && w <= 800) return SizeSortPair::p800;
  if (w <= 720) return SizeSortPair::p2560;
  return SizeSortPair::unchanged;  // 801 to 1079
}

// These height limits differ from size_sort_pair's: 1080 x 2400 gives 6.4 here although it uses
// the p3200 pair there. 1440 x 2960 gives 6.8 and 1440 x 3200 gives 7.0.
double orthographic_size_for(int w, int h) {
  if (w <= 720) return 6.4;
  if (w <= 1079) return 6.8;
  if (h <= 2560) return 6.4;
  if (h <= 2960) return 6.8;
  return 7.0;
}

bool canvas_matches_width(int w, int h) { return w == 1080 && h == 2636; }

// Anchors are fractions of the screen. On 1080 x 2400, a safe area at y 60 with height 2220 and
// full width gives (0, 0.025) and (1, 0.95). A screen without size gives the full stretch instead
// of dividing by zero.
std::pair<engine::Vec2, engine::Vec2> safe_area_anchors(const engine::Rect& safe, int w, int h) {
  if (w <= 0 || h <= 0) return {{0, 0}, {1, 1}};
  return {{safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h}};
}

void ScreenSafeArea::start() {
  auto* rt = object().get_component<engine::RectTransform>();
  if (!rt) return;
  const auto& rm = engine::render_model(world());
  std::tie(rt->anchor_min, rt->anchor_max) = safe_area_anchors(rm.safe_area(), rm.screen_width(), rm.screen_height());
}

void ScreenSizeSort::start() {
  const auto& rm = engine::render_model(world());
  double x = 0, y = 0;
  switch (size_sort_pair(rm.screen_width(), rm.screen_height())) {
    // Returns before the write below; any other result replaces x and y, and a pair left at its
    // defaults moves the object to (0, 0). z is kept.
    case SizeSortPair::unchanged: return;
    case SizeSortPair::p800: x = Dispose_X_800, y = Dispose_Y_800; break;
    case SizeSortPair::p2560: x = Dispose_X_2560, y = Dispose_Y_2560; break;
    case SizeSortPair::p2960: x = Dispose_X_2960, y = Dispose_Y_2960; break;
    case SizeSortPair::p3200: x = Dispose_X_3200, y = Dispose_Y_3200; break;
  }
  auto& p = object().transform().local_position;
  p.x = static_cast<float>(x);
  p.y = static_cast<float>(y);
}

void Set_CameraSize::start() {
  if (apply_at_start) Set_OrthographicSize();
}

void Set_CameraSize::Set_OrthographicSize() {
  auto* c = (cam ? cam : &object())->get_component<engine::Camera>();
  if (!c) return;
  const auto& rm = engine::render_model(world());
  c->orthographic_size = orthographic_size_for(rm.screen_width(), rm.screen_height());
}

void UI_CanvasScaler::start() {
  const auto& rm = engine::render_model(world());
  if (!canvas_matches_width(rm.screen_width(), rm.screen_height())) return;
  if (auto* canvas = object().get_component<engine::Canvas>()) canvas->match = 0;
}

void register_screen_fitting(engine::ComponentFactory& f) {
  f.add<ScreenSafeArea>("ScreenSafeArea");
  f.add<ScreenSizeSort>("ScreenSizeSort", [](ScreenSizeSort& c, engine::FieldReader& r) {
    r.read_optional("Dispose_X_800", c.Dispose_X_800);
    r.read_optional("Dispose_Y_800", c.Dispose_Y_800);
    r.read_optional("Dispose_X_2560", c.Dispose_X_2560);
    r.read_optional("Dispose_Y_2560", c.Dispose_Y_2560);
    r.read_optional("Dispose_X_2960", c.Dispose_X_2960);
    r.read_optional("Dispose_Y_2960", c.Dispose_Y_2960);
    r.read_optional("Dispose_X_3200", c.Dispose_X_3200);
    r.read_optional("Dispose_Y_3200", c.Dispose_Y_3200);
    r.read_optional("iPad_Dispose_X", c.iPad_Dispose_X);
    r.read_optional("iPad_Dispose_Y", c.iPad_Dispose_Y);
  });
  f.add<Set_CameraSize>("Set_CameraSize", [](Set_CameraSize& c, engine::FieldReader& r) {
    r.ref("cam", c.cam, false);
    r.read_optional("apply_at_start", c.apply_at_start);
  });
  f.add<UI_CanvasScaler>("UI_CanvasScaler");
}

}  // namespace pawspa
