/*
 * Builds tweens for scene objects and widgets and hands them to the TweenManager of the world. A
 * public call fills a node with callbacks or end data, sets its kill target, ties it to an object
 * through bind_to and passes it to start, which moves the node away, so settings made here come
 * first. Start values are not read yet: the node's startup reads them when the tween begins, and
 * render then writes a value at each step. The callbacks hold plain references, so the token set
 * by bind_to is what ends a tween once its object is gone.
 */
#include "engine/tween/tween_actions.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/tween/tween_node.h"
#include "engine/core/world.h"

namespace engine {
namespace {

Vec3 lerp3(const Vec3& a, const Vec3& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
Vec3 add3(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 sub3(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 mul3(const Vec3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double length3(const Vec3& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// Lives on an object that has tweens; its token expires when the object is freed, which tells
// the tweens to drop out.
class TweenLifeline final : public Component {
 public:
  std::weak_ptr<const int> token() const { return token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// has_life is set before the destroyed check, so that an empty life reads as a dead object rather
// than as a tween with no object to watch. Tweens of one object share a single TweenLifeline,
// added on first use.
void bind_to(detail::TweenNode& node, GameObject& obj) {
  node.has_life = true;
  node.owner = &obj;
  if (obj.destroyed()) return;  // an empty weak pointer: the tween drops out at once
  auto* line = obj.get_component<TweenLifeline>();
  if (!line) line = &obj.add_component<TweenLifeline>();
  node.life = line->token();
}

Tween start(World& world, std::shared_ptr<detail::TweenNode> node, double duration) {
  // Zero, negative and NaN durations all become 0, because the comparison fails for each of them.
  node->duration = duration > 0 ? duration : 0;
  return TweenManager::of(world).add(std::move(node));
}

// get is first called in ValueNode::startup, so a delayed tween starts from wherever the object is
// once the delay has passed, not from where it was at this call.
Tween vec_tween(GameObject& obj, std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to,
                double duration) {
  auto node = std::make_shared<detail::ValueNode<Vec3>>();
  node->get = std::move(get);
  node->set = std::move(set);
  node->lerp = lerp3;
  node->add = add3;
  // The straight-line length lets a speed-based tween turn its speed into a time.
  node->measure = [](const Vec3& a, const Vec3& b) { return length3(sub3(b, a)); };
  node->end = to;
  node->target = &obj;
  bind_to(*node, obj);
  return start(obj.world(), std::move(node), duration);
}

// Returns the node before it is added to a manager, so callers can still adjust it: rotate_z sets
// resolve_end, and tween_value uses a key that need not be an object.
std::shared_ptr<detail::ValueNode<double>> number_node(std::function<double()> get, std::function<void(double)> set,
                                                       double to) {
  auto node = std::make_shared<detail::ValueNode<double>>();
  node->get = std::move(get);
  node->set = [set = std::move(set)](const double& v) { set(v); };
  node->lerp = [](const double& a, const double& b, double t) { return a + (b - a) * t; };
  node->add = [](const double& a, const double& b) { return a + b; };
  node->measure = [](const double& a, const double& b) { return std::abs(b - a); };
  node->end = to;
  return node;
}

Tween number_tween(GameObject& obj, std::function<double()> get, std::function<void(double)> set, double to,
                   double duration) {
  auto node = number_node(std::move(get), std::move(set), to);
  node->target = &obj;
  bind_to(*node, obj);
  return start(obj.world(), std::move(node), duration);
}

// ---- Path ----

Vec3 catmull_rom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, double t) {
  // At t = 0 the sum leaves p1 and at t = 1 it leaves p2, so the curve runs between those two; p0
  // and p3 only bend it.
  const double t2 = t * t, t3 = t2 * t;
  const auto axis = [&](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

// Three points at 10 samples per segment give 1 + 2 x 10 = 21 points on a curve and 3 on a linear
// path. An empty input gives an empty line, and a single point gives just that point.
std::vector<Vec3> sample_path(const std::vector<Vec3>& w, const PathOptions& options) {
  std::vector<Vec3> line;
  if (w.empty()) return line;
  line.push_back(w.front());
  const int samples = std::max(1, options.samples_per_segment);
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    if (options.type == PathType::linear) {
      line.push_back(w[i + 1]);
      continue;
    }
    // The first and last segments lack an outer neighbour, so one is made by mirroring: for points
    // at 0 and 10 the neighbours become -10 and 20, and the curve between them is then an evenly
    // paced straight line.
    const Vec3 before = i == 0 ? sub3(mul3(w[0], 2), w[1]) : w[i - 1];
    const Vec3 after = i + 2 < w.size() ? w[i + 2] : sub3(mul3(w[i + 1], 2), w[i]);
    // s starts at 1 because the segment's first point is already in the line; starting at 0 would
    // store it twice.
    for (int s = 1; s <= samples; ++s) {
      line.push_back(catmull_rom(before, w[i], w[i + 1], after, static_cast<double>(s) / samples));
    }
  }
  return line;
}

namespace {

// Startup measures the path once, and render looks up a distance along it instead of a curve
// parameter. That keeps the speed even where the points lie at unequal gaps.
struct PathNode final : detail::TweenNode {
  GameObject* obj = nullptr;
  std::vector<Vec3> points;
  PathOptions options;
  std::vector<Vec3> line;     // the measured polyline, start first
  std::vector<double> along;  // distance from the start to each polyline point

  Vec3 where() const { return options.local ? obj->transform().local_position : obj->position(); }
  void put(const Vec3& v) const {
    if (options.local) {
      obj->transform().local_position = v;
    } else {
      obj->set_position(v);
    }
  }

 protected:
  void startup() override {
    std::vector<Vec3> w{where()};
    // Relative points are all offsets from the start position, not from the point before them.
    for (const Vec3& p : points) w.push_back(relative ? add3(w.front(), p) : p);
    line = sample_path(w, options);
    along.assign(line.size(), 0);
    for (std::size_t i = 1; i < line.size(); ++i) along[i] = along[i - 1] + length3(sub3(line[i], line[i - 1]));
  }
  double distance() const override { return along.empty() ? 0 : along.back(); }
  void render(double p, bool) override {
    // With a single point or no length there is nothing to divide by, so the object is put on the
    // last point at any progress.
    if (line.size() < 2 || along.back() <= 0) {
      if (!line.empty()) put(line.back());
      return;
    }
    // Back and elastic eases leave [0, 1]; the clamp holds the object at an end of the path
    // instead of running past it.
    const double d = std::clamp(eased(p), 0.0, 1.0) * along.back();
    // With along = {0, 3, 7} and d = 3.5 this finds index 2, and the object stands (3.5 - 3) / 4 =
    // 0.125 of the way from point 1 to point 2. Repeated points share a distance and are stepped
    // over together. At d = 7 no entry is greater, so the last point is used.
    const auto it = std::upper_bound(along.begin(), along.end(), d);
    if (it == along.end()) {
      put(line.back());
      return;
    }
    const std::size_t i = static_cast<std::size_t>(it - along.begin());  // along[i-1] <= d < along[i]
    const double seg = along[i] - along[i - 1];
    put(lerp3(line[i - 1], line[i], seg > 0 ? (d - along[i - 1]) / seg : 1));
  }
};

// ---- Jump ----

struct JumpNode final : detail::TweenNode {
  GameObject* obj = nullptr;
  bool local = false;
  Vec3 from, to;
  double power = 0;
  int jumps = 1;

 protected:
  void startup() override {
    from = local ? obj->transform().local_position : obj->position();
    // The offset in to is replaced by an absolute end, which distance and render both rely on.
    if (relative) to = add3(from, to);
  }
  // Measures the straight line only; the arcs do not count towards a speed-based duration.
  double distance() const override { return length3(sub3(to, from)); }
  void render(double p, bool) override {
    const double t = eased(p);
    Vec3 v = lerp3(from, to, t);
    // The whole part of k is the number of finished arcs and u the progress within the current
    // one. With 2 jumps, t = 0.25 gives u = 0.5, where 4u(1 - u) is 1 and the height is the full
    // power; t = 0.5 gives u = 0, a landing between the arcs.
    const double k = t * jumps;
    const double u = k - std::floor(k);
    // An ease that overshoots gives t outside (0, 1); the object then follows the extended
    // straight line without starting another arc.
    if (t > 0 && t < 1) v.y += power * 4 * u * (1 - u);
    if (local) {
      obj->transform().local_position = v;
    } else {
      obj->set_position(v);
    }
  }
};

// The result is start plus a turn in (-180, 180], so it may lie outside 0..360: from 350 to 10 the
// difference -340 becomes 20 and the end is 370. An exact half turn goes the positive way.
double short_way_end(double from, double to) {
  double delta = std::fmod(to - from, 360.0);
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  return from + delta;
}

}  // namespace

Tween move(GameObject& obj, const Vec3& world_to, double duration) {
  return vec_tween(
      obj, [&obj] { return obj.position(); }, [&obj](const Vec3& v) { obj.set_position(v); }, world_to, duration);
}

Tween move_local(GameObject& obj, const Vec3& local_to, double duration) {
  return vec_tween(
      obj, [&obj] { return obj.transform().local_position; },
      [&obj](const Vec3& v) { obj.transform().local_position = v; }, local_to, duration);
}

Tween move_x(GameObject& obj, double world_x, double duration) {
  return number_tween(
      obj, [&obj] { return obj.position().x; },
      [&obj](double x) {
        // The position is read afresh at each step and written back whole, so a tween of another
        // axis running at the same time keeps its effect.
        Vec3 p = obj.position();
        p.x = x;
        obj.set_position(p);
      },
      world_x, duration);
}

Tween move_y(GameObject& obj, double world_y, double duration) {
  return number_tween(
      obj, [&obj] { return obj.position().y; },
      [&obj](double y) {
        Vec3 p = obj.position();
        p.y = y;
        obj.set_position(p);
      },
      world_y, duration);
}

Tween move_local_x(GameObject& obj, double local_x, double duration) {
  return number_tween(
      obj, [&obj] { return obj.transform().local_position.x; },
      [&obj](double x) { obj.transform().local_position.x = x; }, local_x, duration);
}

Tween move_local_y(GameObject& obj, double local_y, double duration) {
  return number_tween(
      obj, [&obj] { return obj.transform().local_position.y; },
      [&obj](double y) { obj.transform().local_position.y = y; }, local_y, duration);
}

Tween move_path(GameObject& obj, std::vector<Vec3> points, double duration, PathOptions options) {
  auto node = std::make_shared<PathNode>();
  node->obj = &obj;
  node->points = std::move(points);
  node->options = options;
  node->target = &obj;
  bind_to(*node, obj);
  return start(obj.world(), std::move(node), duration);
}

namespace {
Tween jump_impl(GameObject& obj, const Vec3& to, double power, int jumps, double duration, bool local) {
  auto node = std::make_shared<JumpNode>();
  node->obj = &obj;
  node->local = local;
  node->to = to;
  node->power = power;
  // Zero jumps would hold u at 0 and leave a flat move.
  node->jumps = std::max(1, jumps);
  node->target = &obj;
  bind_to(*node, obj);
  return start(obj.world(), std::move(node), duration);
}
}  // namespace

Tween jump(GameObject& obj, const Vec3& world_to, double power, int jumps, double duration) {
  return jump_impl(obj, world_to, power, jumps, duration, false);
}

Tween jump_local(GameObject& obj, const Vec3& local_to, double power, int jumps, double duration) {
  return jump_impl(obj, local_to, power, jumps, duration, true);
}

Tween scale(GameObject& obj, double uniform, double duration) {
  return scale(obj, Vec3{uniform, uniform, uniform}, duration);
}

Tween scale(GameObject& obj, const Vec3& to, double duration) {
  return vec_tween(
      obj, [&obj] { return obj.transform().local_scale; }, [&obj](const Vec3& v) { obj.transform().local_scale = v; },
      to, duration);
}

Tween scale_x(GameObject& obj, double x, double duration) {
  return number_tween(
      obj, [&obj] { return obj.transform().local_scale.x; }, [&obj](double v) { obj.transform().local_scale.x = v; },
      x, duration);
}

Tween scale_y(GameObject& obj, double y, double duration) {
  return number_tween(
      obj, [&obj] { return obj.transform().local_scale.y; }, [&obj](double v) { obj.transform().local_scale.y = v; },
      y, duration);
}

Tween rotate_z(GameObject& obj, double degrees, double duration, RotateMode mode) {
  auto node = number_node([&obj] { return obj.transform().local_rotation_z; },
                          [&obj](double v) { obj.transform().local_rotation_z = v; }, degrees);
  // ValueNode applies a relative end before resolve_end, so a relative turn of 270 the short way
  // becomes -90.
  if (mode == RotateMode::short_way) node->resolve_end = short_way_end;
  node->target = &obj;
  bind_to(*node, obj);
  return start(obj.world(), std::move(node), duration);
}

Tween tween_value(World& world, const void* key, ValueAccess access, double to, double duration, GameObject* owner) {
  auto node = number_node(std::move(access.get), std::move(access.set), to);
  node->target = key;
  // Without an owner has_life stays false, and nothing here ties the tween to the life of what the
  // callbacks use.
  if (owner) bind_to(*node, *owner);
  return start(world, std::move(node), duration);
}

// The kill key is the address of the AlphaTarget base. In a class with several bases it can differ
// from the address of the whole object, so a kill by key needs the AlphaTarget pointer. The clamp
// keeps an overshooting ease from passing an alpha outside 0..1.
Tween fade(World& world, AlphaTarget& widget, double alpha_to, double duration, GameObject* owner) {
  return tween_value(
      world, &widget,
      {[&widget] { return widget.alpha(); }, [&widget](double a) { widget.set_alpha(std::clamp(a, 0.0, 1.0)); }},
      alpha_to, duration, owner);
}

Tween fill(World& world, FillTarget& widget, double amount_to, double duration, GameObject* owner) {
  return tween_value(
      world, &widget,
      {[&widget] { return widget.fill_amount(); },
       [&widget](double a) { widget.set_fill_amount(std::clamp(a, 0.0, 1.0)); }},
      amount_to, duration, owner);
}

// The key is the object's own address, so a fade or fill that merely has this object as owner does
// not match: its key is the widget.
int kill_tweens(GameObject& obj, bool complete_first) {
  return TweenManager::of(obj.world()).kill(&obj, complete_first);
}

int kill_tweens(World& world, const void* target, bool complete_first) {
  return TweenManager::of(world).kill(target, complete_first);
}

}  // namespace engine
