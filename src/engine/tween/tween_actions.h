#pragma once
// The tweens the game plays on scene objects and widgets. Each returns a running Tween (see
// tween.h) whose kill target is the object (for transform tweens) or the widget (for fades
// and fills), so TweenManager::kill(&object) stops "every running move of that object".
//
// Transform tweens change GameObject::transform(): local position, local scale and the local
// rotation about z; world moves go through position()/set_position(). A tween of an object
// dies with the object.
#include <algorithm>
#include <concepts>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {

class World;

// ---- Moves ----
Tween move(GameObject& obj, const Vec3& world_to, double duration);
Tween move_local(GameObject& obj, const Vec3& local_to, double duration);
// One axis only; the others stay as they are at every step (other tweens may move them).
Tween move_x(GameObject& obj, double world_x, double duration);
Tween move_y(GameObject& obj, double world_y, double duration);
Tween move_local_x(GameObject& obj, double local_x, double duration);
Tween move_local_y(GameObject& obj, double local_y, double duration);

enum class PathType {
  linear,       // straight lines between the points
  catmull_rom,  // a smooth curve through every point
};
struct PathOptions {
  PathType type = PathType::catmull_rom;
  int samples_per_segment = 10;  // how finely the curve is measured for an even speed
  bool local = false;            // points are local positions
};
// Follows the points, starting from where the object is when the tween starts, at an even
// speed along the whole path (the ease then shapes the progress along it). With
// set_speed_based the duration is a speed in units per second.
Tween move_path(GameObject& obj, std::vector<Vec3> points, double duration, PathOptions options = {});
// The polyline a path follows through `points`, first point first: on a Catmull-Rom curve each
// segment gives samples_per_segment points (its end included); a linear path gives the points.
std::vector<Vec3> sample_path(const std::vector<Vec3>& points, const PathOptions& options = {});

// Jumps to the end point: x and z move straight, y follows the straight line plus `jumps`
// arcs of height `power` (each a parabola). The ease shapes the whole progress.
Tween jump(GameObject& obj, const Vec3& world_to, double power, int jumps, double duration);
Tween jump_local(GameObject& obj, const Vec3& local_to, double power, int jumps, double duration);

// ---- Scale and rotation ----
Tween scale(GameObject& obj, double uniform, double duration);  // all three axes
Tween scale(GameObject& obj, const Vec3& to, double duration);
Tween scale_x(GameObject& obj, double x, double duration);
Tween scale_y(GameObject& obj, double y, double duration);

enum class RotateMode {
  short_way,  // turns by at most 180 degrees towards the end angle
  full_way,   // turns through every degree between the angles (to -1260: three and a half turns)
};
Tween rotate_z(GameObject& obj, double degrees, double duration, RotateMode mode = RotateMode::short_way);

// ---- Widgets ----
// What a fade needs of an image, a label or a sprite: its alpha (0..1).
class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual double alpha() const = 0;
  virtual void set_alpha(double alpha) = 0;
};
// What a fill needs of an image: its fill amount (0..1).
class FillTarget {
 public:
  virtual ~FillTarget() = default;
  virtual double fill_amount() const = 0;
  virtual void set_fill_amount(double amount) = 0;
};

// owner: the scene object the widget lives on; the tween dies with it. Without an owner the
// caller must kill the tween before the widget goes away.
Tween fade(World& world, AlphaTarget& widget, double alpha_to, double duration, GameObject* owner = nullptr);
Tween fill(World& world, FillTarget& widget, double amount_to, double duration, GameObject* owner = nullptr);

// Any number reached through two small callbacks; `key` is the kill target.
struct ValueAccess {
  std::function<double()> get;
  std::function<void(double)> set;
};
Tween tween_value(World& world, const void* key, ValueAccess access, double to, double duration,
                  GameObject* owner = nullptr);

// Fades and fills of widget components (images, labels, sprites: anything with alpha() and
// set_alpha(), or fill_amount() and set_fill_amount()): the widget is the kill target and the
// tween dies with the widget's object.
template <class W>
concept AlphaWidget = std::derived_from<W, Component> && requires(W& w, double a) {
  { w.alpha() } -> std::convertible_to<double>;
  w.set_alpha(a);
};
template <class W>
concept FillWidget = std::derived_from<W, Component> && requires(W& w, double a) {
  { w.fill_amount() } -> std::convertible_to<double>;
  w.set_fill_amount(a);
};

template <AlphaWidget W>
Tween fade(W& widget, double alpha_to, double duration) {
  return tween_value(
      widget.world(), &widget,
      {[&widget] { return static_cast<double>(widget.alpha()); },
       [&widget](double a) { widget.set_alpha(std::clamp(a, 0.0, 1.0)); }},
      alpha_to, duration, &widget.object());
}

template <FillWidget W>
Tween fill(W& widget, double amount_to, double duration) {
  return tween_value(
      widget.world(), &widget,
      {[&widget] { return static_cast<double>(widget.fill_amount()); },
       [&widget](double a) { widget.set_fill_amount(std::clamp(a, 0.0, 1.0)); }},
      amount_to, duration, &widget.object());
}

// Kills every tween whose target is this object (its transform tweens).
int kill_tweens(GameObject& obj, bool complete_first = false);
int kill_tweens(World& world, const void* target, bool complete_first = false);

}  // namespace engine
