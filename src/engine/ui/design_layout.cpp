/*
 * Works out screen rectangles by walking a parsed design depth first, from the root down. Each
 * visit appends one PlacedNode to the result and one Frame to a parallel list, so a node's index
 * is the same in both and a child finds its parent's placement by index. A root canvas starts a
 * new frame in canvas units, and rect transforms below it derive theirs from the parent's frame.
 * Screen pixels come last, by multiplying with the root canvas's scale.
 */
#include "engine/ui/design_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Reads the raw JSON without a FieldReader, so a missing or malformed pair gives the fallback
// instead of a DesignError; elements after the second are ignored.
Vec2 vec2_of(const nlohmann::json& fields, const char* key, Vec2 fallback) {
  const auto it = fields.find(key);
  if (it == fields.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<double>(), (*it)[1].get<double>()};
}

template <class T>
T value_of(const nlohmann::json& fields, const char* key, T fallback) {
  const auto it = fields.find(key);
  if (it == fields.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>)
    return it->is_boolean() ? it->get<bool>() : fallback;
  else
    return it->is_number() ? it->get<T>() : fallback;
}

// An object's rectangle in its own coordinates and the map from them to its canvas's units.
struct Frame {
  Rect rect;
  // A local point x lies at ox + sx * x in canvas units, and y likewise.
  double ox = 0, oy = 0, sx = 1, sy = 1;
  int canvas = -1;
};

// Pixels per canvas unit of a root canvas, as Canvas::scale_factor.
double scale_of(const nlohmann::json& c, double screen_w, double screen_h) {
  if (!value_of(c, "scale_with_screen", true)) return 1;
  const Vec2 ref = vec2_of(c, "reference_resolution", {1080, 1920});
  if (ref.x <= 0 || ref.y <= 0) return 1;
  // Blends the two ratios as logarithms, so doubling and halving weigh the same. A 2160x1920
  // screen against 1080x1920 gives lw = 1 and lh = 0: match 0 yields 2, match 1 yields 1 and match
  // 0.5 about 1.41.
  const double lw = std::log2(screen_w / ref.x), lh = std::log2(screen_h / ref.y);
  const double m = std::clamp(value_of(c, "match", 0.0), 0.0, 1.0);
  return std::exp2(lw + (lh - lw) * m);
}

struct Walker {
  double w, h;
  std::vector<PlacedNode> out;
  std::vector<Frame> frames;

  void walk(const DesignNode& node, int parent, const std::string& parent_path) {
    PlacedNode p;
    p.node = &node;
    p.path = parent_path.empty() ? node.name : parent_path + "/" + node.name;
    p.parent = parent;
    p.shown = node.active && (parent < 0 || out[parent].shown);
    const Frame pf = parent < 0 ? Frame{} : frames[parent];
    // Starting from the parent's frame lets a node without a rect transform pass that frame on to
    // its children unchanged.
    Frame f = pf;
    const DesignComponent* canvas = component_of(node, "Canvas");
    const DesignComponent* rt = component_of(node, "RectTransform");
    const int self = static_cast<int>(out.size());
    // Only the outermost canvas sets scale and sorting order; a canvas nested in it is placed by
    // its rect transform like any other node.
    if (canvas && pf.canvas < 0) {
      const double sf = scale_of(canvas->fields, w, h);
      f = Frame{{0, 0, w / sf, h / sf}, 0, 0, 1, 1, self};
      p.scale = sf;
      p.sorting_order = value_of(canvas->fields, "sorting_order", 0);
    } else if (rt && pf.canvas >= 0) {
      const Vec2 amin_f = vec2_of(rt->fields, "anchor_min", {0.5, 0.5});
      const Vec2 amax_f = vec2_of(rt->fields, "anchor_max", {0.5, 0.5});
      const Vec2 pivot = vec2_of(rt->fields, "pivot", {0.5, 0.5});
      const Vec2 size = vec2_of(rt->fields, "size", {0, 0});
      const Rect& pr = pf.rect;
      const Vec2 amin{pr.x + amin_f.x * pr.width, pr.y + amin_f.y * pr.height};
      const Vec2 amax{pr.x + amax_f.x * pr.width, pr.y + amax_f.y * pr.height};
      // The size adds to the span between the anchors. In a parent 1080 wide starting at 0, both
      // anchors at 0.5 and size 800 give rw = 800 and, with pivot 0.5 and position 0, px = 540, so
      // the object covers 140 to 940.
      const double rw = amax.x - amin.x + size.x, rh = amax.y - amin.y + size.y;
      const double px = amin.x + (amax.x - amin.x) * pivot.x + node.position.x;
      const double py = amin.y + (amax.y - amin.y) * pivot.y + node.position.y;
      f.ox = pf.ox + pf.sx * px;
      f.oy = pf.oy + pf.sy * py;
      // An object designed at scale 0 pops in to its full size: it is judged at that size.
      f.sx = pf.sx * (node.scale.x == 0 ? 1 : node.scale.x);
      f.sy = pf.sy * (node.scale.y == 0 ? 1 : node.scale.y);
      f.rect = {-pivot.x * rw, -pivot.y * rh, rw, rh};
    }
    if (f.canvas >= 0) {
      // The canvas's own node is not in the list yet, so its values come from p.
      const PlacedNode& root = f.canvas == self ? p : out[f.canvas];
      p.canvas = f.canvas;
      p.scale = root.scale;
      p.sorting_order = root.sorting_order;
      p.on_canvas = rt != nullptr || f.canvas == self;
      // A negative scale swaps the two corners, hence min and abs below.
      const double ax = f.ox + f.sx * f.rect.x, ay = f.oy + f.sy * f.rect.y;
      const double bx = f.ox + f.sx * f.rect.x_max(), by = f.oy + f.sy * f.rect.y_max();
      p.screen = {std::min(ax, bx) * p.scale, std::min(ay, by) * p.scale, std::abs(bx - ax) * p.scale,
                  std::abs(by - ay) * p.scale};
    }
    out.push_back(std::move(p));
    frames.push_back(f);
    // A copy, because the recursion grows the list and would invalidate a reference into it.
    const std::string path = out.back().path;
    for (const auto& child : node.children) walk(*child, self, path);
  }
};

}  // namespace

std::vector<PlacedNode> place_design(const Design& design, double screen_w, double screen_h) {
  Walker walker{screen_w, screen_h, {}, {}};
  if (design.root) walker.walk(*design.root, -1, "");
  return std::move(walker.out);
}

const DesignComponent* component_of(const DesignNode& node, std::string_view type) {
  for (const auto& c : node.components)
    if (c.type == type) return &c;
  return nullptr;
}

// Climbs the parent indices until it meets `outer` or passes the root at -1; a negative `inner`
// gives false.
bool is_under(const std::vector<PlacedNode>& nodes, int inner, int outer) {
  for (int at = inner; at >= 0; at = nodes[at].parent)
    if (at == outer) return true;
  return false;
}

}  // namespace engine
