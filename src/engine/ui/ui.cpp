/*
 * Lays out canvases and widgets in screen pixels, carries the widgets' behaviour, and builds the
 * drawing order that hit testing reads backwards. Layout is worked out on demand: frame_of()
 * climbs to the root and composes the frames on the way down, and to_screen() turns the result
 * into pixels, so a moved object needs no refresh call. The value widgets limit a new value, store
 * it and then notify, so their callbacks see the new state. collect_canvases() lists each canvas's
 * graphics with their rectangles and clips, and ui_hit() searches that list from the top.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/core/world.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// Maps an object's local UI coordinates to canvas coordinates.
struct Affine {
  // Offset and scale only: an object's rotation plays no part in the layout.
  double ox = 0, oy = 0, sx = 1, sy = 1;
  Vec2 apply(Vec2 q) const { return {ox + sx * q.x, oy + sy * q.y}; }
};

struct Frame {
  Rect rect;  // in the object's local coordinates
  Affine to_canvas;
  const Canvas* canvas = nullptr;  // the root canvas above; null when there is none
};

// The search starts at the object itself; a caller that wants the canvas above passes the parent.
const Canvas* nearest_canvas(const GameObject& o) {
  for (const GameObject* at = &o; at; at = at->parent())
    if (const auto* c = at->get_component<Canvas>()) return c;
  return nullptr;
}

Frame root_frame(const Canvas& canvas) {
  const auto& rm = render_model(canvas.object().world());
  const double sf = canvas.scale_factor();
  // The root rectangle is the screen in canvas units: at scale 2, a 1080 x 1920 screen is 540 x
  // 960. to_screen() multiplies by the same factor to get back to pixels.
  return {{0, 0, rm.screen_width() / sf, rm.screen_height() / sf}, {}, &canvas};
}

// The parents' frames are worked out first, so a canvas is a root canvas exactly when its
// parent's frame has none (no canvas above it); under a root canvas, a nested one is laid out
// as any other widget.
Frame frame_of(const GameObject& o) {
  if (!o.parent()) {
    const auto* canvas = o.get_component<Canvas>();
    return canvas ? root_frame(*canvas) : Frame{};
  }
  Frame parent = frame_of(*o.parent());
  if (!parent.canvas) {
    const auto* canvas = o.get_component<Canvas>();
    return canvas ? root_frame(*canvas) : parent;
  }
  const auto* rt = o.get_component<RectTransform>();
  if (!rt) return parent;  // plain objects pass their parent's rectangle through
  const Rect& pr = parent.rect;
  // Anchors are fractions of the parent's rectangle. When they coincide, size is the whole size;
  // when they are apart, size is added to the span between them: anchors 0 and 1 in a parent 300
  // wide with size.x -20 give 280.
  const Vec2 amin{pr.x + rt->anchor_min.x * pr.width, pr.y + rt->anchor_min.y * pr.height};
  const Vec2 amax{pr.x + rt->anchor_max.x * pr.width, pr.y + rt->anchor_max.y * pr.height};
  const double w = amax.x - amin.x + rt->size.x, h = amax.y - amin.y + rt->size.y;
  const Vec2 anchored = rt->anchored_position();
  // The pivot lies at its own fraction of the span between the anchors, moved by the anchored
  // position. It becomes the origin of the object's local coordinates.
  const Vec2 pivot_pos{amin.x + (amax.x - amin.x) * rt->pivot.x + anchored.x,
                       amin.y + (amax.y - amin.y) * rt->pivot.y + anchored.y};
  const Vec3 s = o.transform().local_scale;
  Frame f;
  f.canvas = parent.canvas;
  // The parent's mapping places the pivot and the scales multiply down the chain, so a parent's
  // scale both moves and resizes its children.
  f.to_canvas = {parent.to_canvas.ox + parent.to_canvas.sx * pivot_pos.x,
                 parent.to_canvas.oy + parent.to_canvas.sy * pivot_pos.y, parent.to_canvas.sx * s.x,
                 parent.to_canvas.sy * s.y};
  // Measured from the pivot and before scaling: width 100 with pivot 0.5 runs from -50 to 50.
  f.rect = {-rt->pivot.x * w, -rt->pivot.y * h, w, h};
  return f;
}

// A frame's canvas is always a root canvas (frame_of).
Rect to_screen(const Frame& f) {
  if (!f.canvas) return {};
  const double sf = f.canvas->scale_factor();
  const Vec2 a = f.to_canvas.apply({f.rect.x, f.rect.y});
  const Vec2 b = f.to_canvas.apply({f.rect.x_max(), f.rect.y_max()});
  // A negative scale swaps the corners, so the smaller coordinate becomes the origin: corners at
  // 80 and 30 give x 30 and width 50, before the canvas scale.
  return {std::min(a.x, b.x) * sf, std::min(a.y, b.y) * sf, std::abs(b.x - a.x) * sf, std::abs(b.y - a.y) * sf};
}

// Counts code points: bytes of the form 10xxxxxx continue a character and are passed over, so a
// two-byte letter counts once.
std::size_t utf8_length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string utf8_prefix(const std::string& s, std::size_t code_points) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // The cut falls only where a new code point starts, so a multi-byte character is never
      // split.
      if (n == code_points) return s.substr(0, i);
      ++n;
    }
  }
  return s;
}

}  // namespace

// --- RectTransform -------------------------------------------------------------------------

Vec2 RectTransform::anchored_position() const {
  // The layout shares x and y with the transform's local position, so moving the transform moves
  // the widget. The setter leaves z as it was.
  const Vec3& p = object().transform().local_position;
  return {p.x, p.y};
}

void RectTransform::set_anchored_position(Vec2 p) {
  auto& lp = object().transform().local_position;
  lp.x = p.x;
  lp.y = p.y;
}

Rect RectTransform::local_rect(const Rect& pr) const {
  // The same size formula as in frame_of(); the two have to stay in step.
  const double w = (anchor_max.x - anchor_min.x) * pr.width + size.x;
  const double h = (anchor_max.y - anchor_min.y) * pr.height + size.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Rect RectTransform::screen_rect() const { return to_screen(frame_of(object())); }

Vec2 RectTransform::rect_size() const {
  const Frame f = frame_of(object());
  // The size is in local units, before the object's own scale, its parents' scales and the canvas
  // scale.
  return {f.rect.width, f.rect.height};
}

Canvas* RectTransform::canvas() const { return const_cast<Canvas*>(nearest_canvas(object())); }

// --- Canvas --------------------------------------------------------------------------------

double Canvas::scale_factor() const {
  // A nested canvas takes its root's scale, so the lines below run only for a root canvas.
  if (!is_root()) return root_canvas()->scale_factor();
  if (!scale_with_screen || reference_resolution.x <= 0 || reference_resolution.y <= 0) return 1;
  const auto& rm = render_model(object().world());
  const Scaling now{static_cast<double>(rm.screen_width()), static_cast<double>(rm.screen_height()),
                    reference_resolution, match};
  // The logarithms are worked out again only when the screen, the reference resolution or match
  // has changed.
  if (!(now == scaled_for_)) {
    const double lw = std::log2(now.screen_w / reference_resolution.x);
    const double lh = std::log2(now.screen_h / reference_resolution.y);
    const double m = std::clamp(match, 0.0, 1.0);
    scaled_for_ = now;
    // Blending the logarithms treats doubling and halving alike: a screen twice the reference
    // width (1) and half its height (-1) at match 0.5 gives 2^0 = 1. Match 0 follows the width
    // alone, match 1 the height alone.
    scale_ = std::exp2(lw + (lh - lw) * m);
  }
  return scale_;
}

bool Canvas::is_root() const { return !object().parent() || !nearest_canvas(*object().parent()); }

Canvas* Canvas::root_canvas() const {
  const Canvas* at = this;
  while (!at->is_root()) at = nearest_canvas(*at->object().parent());
  return const_cast<Canvas*>(at);
}

// --- Widgets -------------------------------------------------------------------------------

bool Image::set_native_size() {
  if (sprite.empty() || sprite_set.empty()) return false;
  const SpriteSet* set = render_model(object().world()).sprite_set(sprite_set);
  const SpriteInfo* info = set ? set->find(sprite) : nullptr;
  auto* rt = object().get_component<RectTransform>();
  if (!info || !rt) return false;
  rt->size = {info->width, info->height};
  // Bringing the anchors together makes size the whole size; otherwise part of the parent's would
  // be added to it.
  rt->anchor_max = rt->anchor_min;
  return true;
}

std::vector<RichRun> Label::runs() const {
  if (rich) return parse_rich_text(text_);
  RichRun r;
  // Plain text gives exactly one run even when empty, whereas parse_rich_text() gives none for an
  // empty text.
  r.text = text_;
  return {r};
}

std::string Label::plain_text() const { return rich ? strip_rich_text(text_) : text_; }

double Label::preferred_width() const {
  double w = 0;
  // An estimate, not a measurement: an icon is one font size wide and a code point half of one. At
  // size 20, "abc" and an icon give 30 + 20 = 50.
  for (const auto& r : runs()) w += r.kind == RichRun::Kind::sprite ? font_size : utf8_length(r.text) * font_size * 0.5;
  return w;
}

bool Selectable::is_interactable() const { return interactable && is_active_and_enabled(); }

bool Button::click() {
  if (!is_interactable()) return false;
  PointerEvent e;
  e.over = true;
  // Each handler makes its own checks again, so an on_press() that disables the button also stops
  // on_click(); the call still returns true.
  on_pointer_down(e);
  on_pointer_up(e);
  on_pointer_click(e);
  return true;
}

void Button::on_pointer_down(const PointerEvent&) {
  if (!is_interactable()) return;
  pressed_ = true;
  on_press();
}

void Button::on_pointer_up(const PointerEvent&) {
  // The test is on pressed_, not on is_interactable(), so a button disabled while held down still
  // gets its on_release().
  if (!pressed_) return;
  pressed_ = false;
  on_release();
}

void Button::on_pointer_click(const PointerEvent&) {
  if (is_interactable()) on_click();
}

void Button::on_pointer_exit(const PointerEvent&) {
  // pressed_ stays set, so the release is still reported when the pointer goes up elsewhere.
  if (pressed_) on_leave();
}

void Toggle::awake() {
  // set_is_on() does nothing for an unchanged value, so the graphic has to be matched to the
  // starting state here.
  if (graphic) graphic->set_active(on_);
}

void Toggle::set_is_on(bool on, bool notify) {
  if (on_ == on) return;
  on_ = on;
  if (graphic) graphic->set_active(on);
  if (notify) on_value_changed(on);
}

bool Toggle::toggle() {
  if (!is_interactable()) return false;
  set_is_on(!on_);
  return true;
}

void Slider::set_value(double v, bool notify) {
  // The limits may be given in either order, but std::clamp needs the lower one first.
  const double lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  v = std::clamp(v, lo, hi);
  if (whole_numbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  if (notify) on_value_changed(v);
}

double Slider::normalized_value() const {
  // Equal limits would divide by zero. A reversed range still works: from 10 to 0, the value 7.5
  // gives -2.5 / -10 = 0.25.
  return max_value == min_value ? 0 : (value_ - min_value) / (max_value - min_value);
}

void Slider::set_from_screen(Vec2 screen) {
  if (!is_interactable()) return;
  auto* rt = object().get_component<RectTransform>();
  if (!rt) return;
  const Rect r = rt->screen_rect();
  if (r.width <= 0) return;
  // A pointer beyond the track counts as its nearest end. On a track starting at x 100 and 200
  // wide, x 150 gives 0.25, which in a range of 0 to 10 is the value 2.5.
  const double t = std::clamp((screen.x - r.x) / r.width, 0.0, 1.0);
  set_value(min_value + t * (max_value - min_value));
}

void Slider::on_pointer_down(const PointerEvent& e) { set_from_screen(e.screen); }
void Slider::on_pointer_drag(const PointerEvent& e, Vec2) { set_from_screen(e.screen); }

void InputField::set_text(std::string t, bool notify) {
  if (character_limit > 0 && utf8_length(t) > static_cast<std::size_t>(character_limit))
    t = utf8_prefix(t, static_cast<std::size_t>(character_limit));
  // The label is set before the equality check, so it is brought back in line even when the text
  // has not changed.
  if (text_label) text_label->set_text(t);
  if (t == text_) return;
  text_ = std::move(t);
  if (notify) on_value_changed(text_);
}

// Replaces the whole text in one step, with no begin_edit() needed, and reports the end of the
// edit even when the text stays the same.
bool InputField::type(std::string t) {
  if (!is_interactable()) return false;
  set_text(std::move(t));
  on_end_edit(text_);
  return true;
}

bool InputField::begin_edit() {
  if (!is_interactable()) return false;
  // A second call during an edit must not overwrite the text that cancel_edit() goes back to.
  if (!editing_) before_edit_ = text_;
  editing_ = true;
  return true;
}

bool InputField::accepts(char32_t c, std::string_view before) const {
  // Tab and newline lie below 0x20, so even the standard type refuses them.
  if (c < 0x20 || c == 0x7F) return false;
  const bool digit = c >= U'0' && c <= U'9';
  switch (content_type) {
    case ContentType::standard: return true;
    // `before` is the text the character would follow, so a minus sign fits only in first place.
    // By the same means a decimal number takes a single point.
    case ContentType::integer_number: return digit || (c == U'-' && before.empty());
    case ContentType::decimal_number:
      return digit || (c == U'-' && before.empty()) || (c == U'.' && before.find('.') == std::string_view::npos);
    case ContentType::alphanumeric: return digit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  }
  return false;
}

void InputField::insert_text(std::string_view typed) {
  if (!editing_) return;
  // The copy grows character by character and is stored once, so set_text() runs once for the
  // whole typed string.
  std::string t = text_;
  std::size_t count = utf8_length(t);
  std::size_t pos = 0;
  while (pos < typed.size()) {
    const auto cp = utf8::decode_at(typed, pos);
    if (!cp) break;  // the rest is not UTF-8
    if (character_limit > 0 && count >= static_cast<std::size_t>(character_limit)) break;
    // decode_at() has already moved pos on, so a refused character is skipped without using up the
    // limit. An integer field holding "12" with a limit of 5 turns the typed "34a56" into "12345".
    if (!accepts(*cp, t)) continue;
    utf8::append(t, *cp);
    ++count;
  }
  set_text(std::move(t));
}

void InputField::erase_last() {
  if (!editing_ || text_.empty()) return;
  // Steps back over continuation bytes to the first byte of the last code point, so it is removed
  // whole: a three-byte text of "a" and a two-byte letter is cut to "a".
  std::size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  set_text(text_.substr(0, end));
}

void InputField::end_edit() {
  if (!editing_) return;
  // Cleared before the callback, so an on_end_edit() that leads back here, for instance by
  // disabling the field, does not report twice.
  editing_ = false;
  on_end_edit(text_);
}

void InputField::cancel_edit() {
  if (!editing_) return;
  // Restored first, so on_end_edit() receives the text from before the edit.
  set_text(before_edit_);
  end_edit();
}

// Disabling the field in mid-edit keeps what was typed and reports the end; with no edit open,
// nothing happens.
void InputField::on_disable() { end_edit(); }

void ScrollView::set_normalized_position(Vec2 p) {
  p = {std::clamp(p.x, 0.0, 1.0), std::clamp(p.y, 0.0, 1.0)};
  // The content is placed even when the position is unchanged, because its size or the view's may
  // have changed.
  if (content) {
    const auto* view = object().get_component<RectTransform>();
    const auto* crt = content->get_component<RectTransform>();
    if (view && crt) {
      const Vec2 vs = view->rect_size(), cs = crt->rect_size();
      auto& lp = content->transform().local_position;
      lp.x = -p.x * std::max(0.0, cs.x - vs.x);
      // Position 1 is the top and 0 the bottom: content 500 high in a view 200 high is shifted by
      // 0 at 1 and by 300 at 0. Content that fits stays at 0.
      lp.y = (1 - p.y) * std::max(0.0, cs.y - vs.y);
    }
  }
  if (p == normalized_position) return;
  normalized_position = p;
  on_value_changed(p);
}

// scroll_by() relies on this check for its non-null content and rect transforms.
bool ScrollView::can_scroll() const {
  if (!scroll_enabled || !is_interactable() || !content) return false;
  const auto* view = object().get_component<RectTransform>();
  const auto* crt = content->get_component<RectTransform>();
  if (!view || !crt) return false;
  const Vec2 vs = view->rect_size(), cs = crt->rect_size();
  return (horizontal && cs.x > vs.x) || (vertical && cs.y > vs.y);
}

bool ScrollView::scroll_by(Vec2 delta) {
  if (!can_scroll()) return false;
  const auto* view = object().get_component<RectTransform>();
  const auto* crt = content->get_component<RectTransform>();
  const double sf = view->canvas() ? view->canvas()->scale_factor() : 1;
  const Vec2 vs = view->rect_size(), cs = crt->rect_size();
  Vec2 p = normalized_position;
  // Pixels become canvas units and then a share of the overflow: at scale 2, a drag of 60 pixels
  // is 30 units, or 0.1 of an overflow of 300. The minus sign makes the content follow the
  // pointer, and the overflow test rules out a division by zero.
  if (horizontal && cs.x > vs.x) p.x -= delta.x / sf / (cs.x - vs.x);
  if (vertical && cs.y > vs.y) p.y -= delta.y / sf / (cs.y - vs.y);
  set_normalized_position(p);
  return true;
}

void ScrollView::on_pointer_drag(const PointerEvent&, Vec2 delta) { scroll_by(delta); }

bool ScrollView::scroll_wheel(Vec2 notches) {
  const auto* view = object().get_component<RectTransform>();
  const double sf = view && view->canvas() ? view->canvas()->scale_factor() : 1;
  // A notch up shows what is above: as a drag pulling the content down.
  const Vec2 step{vertical ? 0 : -notches.y, vertical ? -notches.y : 0};
  // When vertical scrolling is off, the up-down wheel moves the view sideways. Multiplying by the
  // scale cancels the division in scroll_by(), so wheel_step is in canvas units.
  return scroll_by(Vec2{-notches.x + step.x, step.y} * (wheel_step * sf));
}

ScrollView* scroll_view_of(GameObject* o) {
  // Views that cannot scroll at the moment are passed over, so an outer view takes the movement
  // when an inner one has no overflow. A null object gives null.
  for (GameObject* at = o; at; at = at->parent())
    if (auto* v = at->get_component<ScrollView>(); v && v->can_scroll()) return v;
  return nullptr;
}

// --- Canvases in drawing order ---------------------------------------------------------------

namespace {

bool draws_own_group(const Canvas& c) { return c.is_root() || c.override_sorting; }

int popup_rank(World& w, const GameObject& o) {
  const GameObject* top = &o;
  while (top->parent()) top = top->parent();
  // The popup is looked for on the topmost ancestor, so all canvases in one popup's tree share its
  // rank.
  if (const auto* p = top->get_component<Popup>()) return popups(w).rank(*p);
  return -1;
}

Rect intersect(const Rect& a, const Rect& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.x_max(), b.x_max()), y1 = std::min(a.y_max(), b.y_max());
  // Rectangles that do not meet give size 0, not a negative one: 0 to 10 and 20 to 30 give x 20
  // and width 0.
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

void gather(const GameObject& o, const Canvas& group, Rect clip, std::vector<CanvasWidget>& out) {
  if (!o.active_in_hierarchy() || o.destroyed()) return;
  // This test matches the filter in collect_canvases(), so a canvas left out here is gathered
  // there and its widgets are not listed twice. Comparing the objects lets the group's own canvas
  // through.
  if (const auto* c = o.get_component<Canvas>(); c && &c->object() != &group.object() && c->is_active_and_enabled() &&
                                                  draws_own_group(*c))
    return;  // a group of its own
  const Rect screen = to_screen(frame_of(o));
  for (const auto& comp : o.components()) {
    auto* g = dynamic_cast<Graphic*>(comp.get());
    if (!g || !g->is_active_and_enabled()) continue;
    out.push_back({const_cast<GameObject*>(&o), g, screen, clip});
  }
  // The clip narrows after the object's own graphics are stored, so a mask cuts its children but
  // not itself. It is passed by value, so siblings outside the mask are unaffected.
  if (const auto* m = o.get_component<RectMask>(); m && m->is_active_and_enabled()) clip = intersect(clip, screen);
  for (const auto& ch : o.children()) gather(*ch, group, clip, out);
}

// The clip of a nested canvas: the masks above it, in the canvases it sits in.
Rect inherited_clip(const GameObject& o, Rect clip) {
  // gather() starts at the canvas itself and would not meet these masks.
  for (const GameObject* at = o.parent(); at; at = at->parent())
    if (const auto* m = at->get_component<RectMask>(); m && m->is_active_and_enabled())
      clip = intersect(clip, to_screen(frame_of(*at)));
  return clip;
}

}  // namespace

std::vector<CanvasDraw> collect_canvases(World& world) {
  struct Keyed {
    int order, rank;
    std::size_t index;
    CanvasDraw draw;
  };
  std::vector<Keyed> groups;
  std::size_t index = 0;
  for (auto* c : world.find_components<Canvas>()) {
    if (!c->is_active_and_enabled() || !draws_own_group(*c)) continue;
    Keyed k{c->sorting_order, popup_rank(world, c->object()), index++, {c, {}}};
    const auto& rm = render_model(world);
    gather(c->object(), *c, inherited_clip(c->object(), Rect{0, 0, double(rm.screen_width()), double(rm.screen_height())}),
           k.draw.widgets);
    groups.push_back(std::move(k));
  }
  std::stable_sort(groups.begin(), groups.end(), [](const Keyed& a, const Keyed& b) {
    // The sorting order decides first, then the popup rank, then the order in which the canvases
    // were found. The index is unique, so no two groups compare equal.
    if (a.order != b.order) return a.order < b.order;
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.index < b.index;
  });
  std::vector<CanvasDraw> out;
  for (auto& g : groups) out.push_back(std::move(g.draw));
  return out;
}

Graphic* ui_hit(World& world, Vec2 screen) {
  const auto groups = collect_canvases(world);
  // Going backwards from what is drawn last makes the topmost graphic win. The point must also lie
  // inside the clip, so a part hidden by a mask is not hit, and graphics that are no raycast
  // target let the point through to those below.
  for (auto g = groups.rbegin(); g != groups.rend(); ++g)
    for (auto w = g->widgets.rbegin(); w != g->widgets.rend(); ++w)
      if (w->graphic && w->graphic->raycast_target && w->screen.contains(screen) && w->clip.contains(screen))
        return w->graphic;
  return nullptr;
}

}  // namespace engine
