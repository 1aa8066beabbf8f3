#pragma once
// The UI model: rect transforms, canvases and widgets. Screen coordinates are pixels with the
// origin at the lower-left corner. A widget's anchored position and scale are its object's local
// position and local scale (so moves and scale tweens of the object move the widget).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rich_text.h"

namespace engine {

class Canvas;
class World;

// Listeners in the order they were added; an id removes one.
template <class... Args>
class Signal {
 public:
  int add(std::function<void(Args...)> fn) {
    slots_.push_back({next_, std::move(fn)});
    return next_++;
  }
  void remove(int id) { std::erase_if(slots_, [id](const Slot& s) { return s.id == id; }); }
  void clear() { slots_.clear(); }
  std::size_t size() const { return slots_.size(); }
  void operator()(Args... args) const {
    const auto copy = slots_;  // a listener may add or remove listeners
    for (const auto& s : copy) s.fn(args...);
  }

 private:
  struct Slot {
    int id;
    std::function<void(Args...)> fn;
  };
  std::vector<Slot> slots_;
  int next_ = 1;
};

class RectTransform final : public Component {
 public:
  Vec2 anchor_min{0.5, 0.5}, anchor_max{0.5, 0.5};
  Vec2 pivot{0.5, 0.5};
  Vec2 size;  // the size delta: width and height beyond the anchors' span

  Vec2 anchored_position() const;
  void set_anchored_position(Vec2 p);
  // The rectangle in its parent rect's space (units of the canvas).
  Rect local_rect(const Rect& parent) const;
  // The rectangle on screen in pixels (scales of the parents and the canvas applied).
  Rect screen_rect() const;
  Vec2 rect_size() const;  // width and height in canvas units
  Canvas* canvas() const;  // the nearest canvas at or above this object
};


class Canvas final : public Component {
 public:
  int sorting_order = 0;
  // Scaler: the design's reference resolution and how far it matches height (1) over width (0).
  Vec2 reference_resolution{1080, 1920};
  double match = 0;  // 0 width, 1 height
  bool scale_with_screen = true;
  // A nested canvas draws as its own group with its own sorting order only when overriding;
  // otherwise its widgets belong to the canvas above.
  bool override_sorting = false;

  // Pixels per canvas unit on the current screen.
  double scale_factor() const;
  bool is_root() const;  // no canvas above
  Canvas* root_canvas() const;

 private:
  // What the last scale was worked out from, and the scale (a frame asks for it many times).
  struct Scaling {
    double screen_w = -1, screen_h = -1;
    Vec2 reference;
    double match = 0;
    friend bool operator==(const Scaling&, const Scaling&) = default;
  };
  mutable Scaling scaled_for_;
  mutable double scale_ = 1;
};

// Something drawn on a canvas with a colour.
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycast_target = true;
  void set_alpha(double a) { color.a = a; }
  double alpha() const { return color.a; }
  void set_color(const Color& c) { color = c; }
};

enum class FillMethod { none, horizontal, vertical, radial90, radial180, radial360 };

class Image : public Graphic {
 public:
  std::string sprite;      // picture name (empty: a plain coloured rectangle)
  std::string sprite_set;  // resource path of its set, may be empty
  FillMethod fill_method = FillMethod::none;
  int fill_origin = 0;
  bool fill_clockwise = true;
  bool preserve_aspect = false;

  double fill_amount() const { return fill_; }
  void set_fill_amount(double f) { fill_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  void set_sprite(std::string name) { sprite = std::move(name); }
  // Sets the rect's size to the picture's size (from its sprite set); false when unknown.
  bool set_native_size();

 private:
  double fill_ = 1;
};

class RawImage : public Graphic {
 public:
  std::string texture;  // a captured picture's key, or an image resource path
};

class Label : public Graphic {
 public:
  Label() { raycast_target = false; }
  bool rich = false;       // parses inline sprite and colour tags
  std::string sprite_set;  // resource path of the icons for <sprite> tags
  std::string font;        // font resource name (per language, set by the text code)
  double font_size = 36;
  std::string alignment = "center";
  // Best fit: the text is drawn smaller, never larger, where it would not fit its rectangle.
  bool best_fit = false;

  const std::string& text() const { return text_; }
  void set_text(std::string t) {
    text_ = std::move(t);
    ++text_sets_;
  }
  // Moves with every set_text(): what a reader worked out from the text holds while it stays.
  std::uint64_t text_sets() const { return text_sets_; }
  std::vector<RichRun> runs() const;  // the text as runs (one plain run when not rich)
  std::string plain_text() const;     // without tags
  // Estimated width of the laid-out text in canvas units (half the font size a character,
  // one font size an icon); the desktop renderer may measure better.
  double preferred_width() const;

 private:
  std::string text_;
  std::uint64_t text_sets_ = 0;
};

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  bool is_interactable() const;  // interactable, active and enabled
  bool pressed() const { return pressed_; }

 protected:
  bool pressed_ = false;
};

// A button clicks when a press that began on it is released over it while it is interactable.
class Button : public Selectable {
 public:
  Signal<> on_click;
  Signal<> on_press;    // pointer down on it (interactable)
  Signal<> on_release;  // the press ends, over it or not
  Signal<> on_leave;    // the pointer leaves it during a press

  // A whole press and release over the button, as a tap would do; false when not interactable.
  bool click();
  void on_pointer_down(const PointerEvent&) override;
  void on_pointer_up(const PointerEvent&) override;
  void on_pointer_click(const PointerEvent&) override;
  void on_pointer_exit(const PointerEvent&) override;
};

class Toggle : public Selectable {
 public:
  GameObject* graphic = nullptr;  // shown exactly while on (the check mark)
  Signal<bool> on_value_changed;

  bool is_on() const { return on_; }
  void set_is_on(bool on, bool notify = true);
  bool toggle();  // as a tap does; false when not interactable
  void on_pointer_click(const PointerEvent&) override { toggle(); }

 protected:
  void awake() override;

 private:
  bool on_ = false;
};

class Slider : public Selectable {
 public:
  double min_value = 0, max_value = 1;
  bool whole_numbers = false;
  Signal<double> on_value_changed;
  double value() const { return value_; }
  void set_value(double v, bool notify = true);
  double normalized_value() const;
  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_drag(const PointerEvent& e, Vec2) override;

 private:
  void set_from_screen(Vec2 screen);
  double value_ = 0;
};

// What an input field accepts as it is typed into.
enum class ContentType { standard, integer_number, decimal_number, alphanumeric };

class InputField : public Selectable {
 public:
  int character_limit = 0;  // 0: none; counts UTF-8 code points
  ContentType content_type = ContentType::standard;
  Label* text_label = nullptr;  // shows the text when set
  Signal<const std::string&> on_value_changed;
  Signal<const std::string&> on_end_edit;
  const std::string& text() const { return text_; }
  void set_text(std::string t, bool notify = true);
  // Typing a whole text then ending the edit (the driver's "type" command).
  bool type(std::string t);

  // Editing with a keyboard: a tap starts it; typed text is appended (characters the content type
  // refuses and those beyond the limit are dropped), the last character can be erased; Return or
  // a press elsewhere ends it (on_end_edit), Escape cancels it (the text from before the edit
  // comes back, then on_end_edit). on_value_changed hears every change.
  bool editing() const { return editing_; }
  bool begin_edit();
  void insert_text(std::string_view typed);
  void erase_last();
  void end_edit();
  void cancel_edit();
  // Whether the content type lets `c` in at the end of `before`.
  bool accepts(char32_t c, std::string_view before) const;
  void on_pointer_click(const PointerEvent&) override { begin_edit(); }

 protected:
  void on_disable() override;

 private:
  std::string text_;
  std::string before_edit_;
  bool editing_ = false;
};

class ScrollView : public Selectable {
 public:
  GameObject* content = nullptr;
  bool horizontal = false, vertical = true;
  bool scroll_enabled = true;
  Vec2 normalized_position{0, 1};  // 0..1 per axis; (0, 1) is the top-left
  double wheel_step = 60;          // canvas units a wheel notch scrolls
  Signal<Vec2> on_value_changed;
  // Moves `content` to match the position: its top-left corner (pivot (0, 1)) follows the
  // viewport's top-left corner as it scrolls.
  void set_normalized_position(Vec2 p);
  void on_pointer_drag(const PointerEvent& e, Vec2 delta) override;
  // Moves the content by a pointer movement in screen pixels (clamped to the content).
  bool scroll_by(Vec2 screen_delta);
  // A mouse wheel: notches up (positive y) show what is above.
  bool scroll_wheel(Vec2 notches);
  // Whether it can scroll at all now (enabled, interactable, content larger than the view).
  bool can_scroll() const;
};

// Clips the drawing and the hits of everything below its object to its rectangle (a scroll
// view's viewport).
class RectMask final : public Component {};

// Every drawn component of a canvas tree, in drawing order, with its screen rectangle and the
// rectangle it is clipped to (the whole screen when no mask is above it).
struct CanvasWidget {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;  // Image, RawImage or Label
  Rect screen;
  Rect clip;
};
struct CanvasDraw {
  Canvas* canvas = nullptr;
  std::vector<CanvasWidget> widgets;  // drawing order: first drawn first
};
// Root and nested canvases of the world in drawing order (sorting order, then popups in their
// showing order, then tree order), each with its active graphics.
std::vector<CanvasDraw> collect_canvases(World& world);
// The topmost raycast-target graphic under a screen point, or nullptr.
Graphic* ui_hit(World& world, Vec2 screen);
// The nearest scroll view at or above `o` that can scroll, or nullptr.
ScrollView* scroll_view_of(GameObject* o);

}  // namespace engine
