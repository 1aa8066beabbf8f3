#pragma once
// Input: the primary pointer (first touch or left mouse), keys and swipes. Front ends and the
// headless driver queue raw events; the world's input phase processes them in order:
//   - a press hits the topmost widget (canvases above the world, in drawing order), else the
//     topmost 2D collider under the point (by its sprite's sorting layer and order); that object
//     hears on_pointer_down, later on_pointer_exit when the pointer leaves it, on_pointer_up at
//     the release and on_pointer_click when released over it;
//   - while any popup is visible, colliders that are blocked by popups (the default) hear nothing;
//   - a release that travelled at least `swipe_min_distance` pixels is a swipe "E", "W", "N" or
//     "S" by its longer axis (E: the pointer moved right);
//   - a press that began inside a scroll view (on a button of its list, say) and moves more than
//     `drag_threshold` pixels becomes the scroll view's drag: the pressed object hears
//     on_pointer_exit and on_pointer_up (no click) and the view scrolls;
//   - a mouse wheel scrolls the scroll view under the pointer;
//   - a press anywhere but on the input field being edited ends that edit;
//   - the back key ("Escape") goes to the popup layer's back handling.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/ui/pointer.h"

namespace engine {

class World;

class Collider2D : public Component {
 public:
  Vec2 offset;
  bool blocked_by_popups = true;  // hears nothing while a popup is visible
  bool is_trigger = false;
  // Whether the world point lies inside (object position, scale and offset applied).
  virtual bool overlaps(Vec2 world_point) const = 0;
  // (layer index, order) of the object's sprite for hit order; (-1, 0) without a sprite.
  std::pair<int, int> hit_order() const;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1, 1};
  bool overlaps(Vec2 p) const override;
  Rect world_rect() const;
};

class CircleCollider2D final : public Collider2D {
 public:
  double radius = 0.5;
  bool overlaps(Vec2 p) const override;
};

// Point queries over the active, enabled colliders, topmost first. An empty tag matches all.
Collider2D* overlap_point(World& world, Vec2 world_point, std::string_view tag = {});
std::vector<Collider2D*> overlap_point_all(World& world, Vec2 world_point, std::string_view tag = {});

class Input {
 public:
  explicit Input(World& world);

  // Raw events, processed in the next input phase.
  void pointer_down(Vec2 screen);
  void pointer_move(Vec2 screen);
  void pointer_up(Vec2 screen);
  void key_down(std::string name);
  void key_up(std::string name);
  // Wheel notches at a screen point (y > 0: away from the player, showing what is above).
  void wheel(Vec2 screen, Vec2 notches);

  // Pointer state as of the last processed event.
  bool pointer_held() const { return held_; }
  Vec2 pointer_position() const { return pos_; }
  Vec2 pointer_world_position() const;
  GameObject* pressed_object() const { return pressed_; }

  // Keys this frame (after the input phase) and held keys.
  bool key_went_down(std::string_view name) const { return down_now_.contains(std::string(name)); }
  bool key_went_up(std::string_view name) const { return up_now_.contains(std::string(name)); }
  bool key_held(std::string_view name) const { return held_keys_.contains(std::string(name)); }
  // True once for each press of the key since the last call for it (for code that polls in its
  // fixed step, which a frame may run zero or several times).
  bool consume_key_down(std::string_view name);

  double swipe_min_distance = 100;  // pixels
  double drag_threshold = 12;       // pixels before a press inside a scroll view scrolls it
  // Swipe listeners hear "E", "W", "N" or "S" (also while popups are visible: they decide).
  int add_swipe_listener(std::function<void(std::string_view)> fn);
  int add_key_listener(std::function<void(std::string_view key)> fn);  // key downs
  void remove_listener(int id);
  const std::string& last_swipe() const { return last_swipe_; }

  // Whether room objects are ignored now (any popup visible).
  bool room_input_blocked() const;

  // Runs the queued events (the input phase calls it).
  void process();

 private:
  struct Event {
    enum class Kind { down, move, up, key_down, key_up, wheel } kind;
    Vec2 pos;
    Vec2 notches;
    std::string key;
  };
  void on_down(Vec2 p);
  void on_move(Vec2 p);
  void on_up(Vec2 p);
  void on_wheel(Vec2 p, Vec2 notches);
  // Hands the press over to the scroll view it began in, once it moved far enough.
  bool hand_press_to_scroll_view(Vec2 p);
  bool over_pressed(Vec2 p) const;
  GameObject* hit(Vec2 p) const;
  static GameObject* handler_of(GameObject* hit);
  PointerEvent make_event(Vec2 p) const;
  template <class F>
  void dispatch(GameObject* target, F&& f);

  World& world_;
  std::deque<Event> queue_;
  bool held_ = false;
  Vec2 pos_, down_pos_;
  bool alive(const GameObject* o) const;
  GameObject* pressed_ = nullptr;      // the object that hears the press
  GameObject* pressed_hit_ = nullptr;  // what the press hit (may be a child of pressed_)
  class Popup* top_at_press_ = nullptr;
  bool left_ = false;
  bool scrolled_ = false;  // the press became a scroll view's drag
  std::set<std::string> held_keys_, down_now_, up_now_;
  std::map<std::string, int, std::less<>> unconsumed_downs_;
  std::string last_swipe_;
  struct Listener {
    int id;
    std::function<void(std::string_view)> swipe, key;
  };
  std::vector<Listener> listeners_;
  int next_id_ = 1;
};

Input& input(World& world);

}  // namespace engine
