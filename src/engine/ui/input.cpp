/*
 * Turns queued pointer, wheel and key events into calls on components, and finds the 2D colliders
 * under a world point. The queueing methods only append; process, hooked to the input phase,
 * drains the queue in order. A press fixes its target in pressed_, and later moves and the release
 * go to that target rather than to whatever then lies under the pointer, unless a scroll view
 * takes the press over. Callbacks may destroy objects, so dispatch looks the target up in the
 * world's tree before it calls anything on it.
 */
#include "engine/ui/input.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/core/service.h"
#include "engine/ui/ui.h"
#include "engine/core/world.h"

namespace engine {

// --- Colliders -------------------------------------------------------------------------------

std::pair<int, int> Collider2D::hit_order() const {
  if (const auto* r = object().get_component<SpriteRenderer>()) return r->sort_key();
  return {-1, 0};
}

Rect BoxCollider2D::world_rect() const {
  const Vec3 p = object().position();
  const Vec3 s = object().lossy_scale();
  // A mirrored object has a negative scale: the size takes the absolute value, while the offset
  // keeps the sign so that the centre mirrors too. At x 10 with scale -3, size 2 and offset 1, the
  // width is 6, the centre 7 and the left edge 4. Rotation plays no part.
  const double w = std::abs(size.x * s.x), h = std::abs(size.y * s.y);
  const double cx = p.x + offset.x * s.x, cy = p.y + offset.y * s.y;
  return {cx - w / 2, cy - h / 2, w, h};
}

bool BoxCollider2D::overlaps(Vec2 p) const { return world_rect().contains(p); }

bool CircleCollider2D::overlaps(Vec2 p) const {
  const Vec3 c = object().position();
  const Vec3 s = object().lossy_scale();
  // The larger of the two scales counts, so an unevenly scaled circle stays a circle: radius 0.5
  // at scale 2 by 4 gives 2.
  const double r = radius * std::max(std::abs(s.x), std::abs(s.y));
  const double dx = p.x - (c.x + offset.x * s.x), dy = p.y - (c.y + offset.y * s.y);
  return dx * dx + dy * dy <= r * r;
}

std::vector<Collider2D*> overlap_point_all(World& world, Vec2 p, std::string_view tag) {
  std::vector<Collider2D*> hits;
  for (auto* c : world.find_components<Collider2D>()) {
    if (!c->is_active_and_enabled()) continue;
    if (!tag.empty() && c->object().tag() != tag) continue;
    if (c->overlaps(p)) hits.push_back(c);
  }
  // Topmost first: higher sorting first, and among equals the later in the tree.
  std::reverse(hits.begin(), hits.end());
  // The sort has to be stable: it compares only layer and order, and the reversed tree order must
  // survive among equal keys.
  std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return a->hit_order() > b->hit_order(); });
  return hits;
}

Collider2D* overlap_point(World& world, Vec2 p, std::string_view tag) {
  auto all = overlap_point_all(world, p, tag);
  return all.empty() ? nullptr : all.front();
}

// --- Input -------------------------------------------------------------------------------------

Input::Input(World& world) : world_(world) {
  world.add_phase_hook(FramePhase::input, [this](double) { process(); });
}

Input& input(World& world) { return ensure_service<Input>(world); }

void Input::pointer_down(Vec2 s) { queue_.push_back({Event::Kind::down, s, {}, {}}); }
void Input::pointer_move(Vec2 s) { queue_.push_back({Event::Kind::move, s, {}, {}}); }
void Input::pointer_up(Vec2 s) { queue_.push_back({Event::Kind::up, s, {}, {}}); }
void Input::key_down(std::string n) { queue_.push_back({Event::Kind::key_down, {}, {}, std::move(n)}); }
void Input::key_up(std::string n) { queue_.push_back({Event::Kind::key_up, {}, {}, std::move(n)}); }
void Input::wheel(Vec2 s, Vec2 notches) { queue_.push_back({Event::Kind::wheel, s, notches, {}}); }

Vec2 Input::pointer_world_position() const {
  const Camera* cam = Camera::main_camera(world_);
  return cam ? cam->screen_to_world(pos_) : pos_;
}

int Input::add_swipe_listener(std::function<void(std::string_view)> fn) {
  listeners_.push_back({next_id_, std::move(fn), {}});
  return next_id_++;
}
int Input::add_key_listener(std::function<void(std::string_view)> fn) {
  listeners_.push_back({next_id_, {}, std::move(fn)});
  return next_id_++;
}
void Input::remove_listener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// Each queued key down adds one to the key's count and each successful call takes one away, so two
// presses between polls give true twice. An entry is erased when it reaches zero.
bool Input::consume_key_down(std::string_view name) {
  auto it = unconsumed_downs_.find(name);
  if (it == unconsumed_downs_.end() || it->second == 0) return false;
  if (--it->second == 0) unconsumed_downs_.erase(it);
  return true;
}

bool Input::room_input_blocked() const {
  const auto* layer = world_.service<PopupLayer>();
  return layer && layer->any_visible();
}

// Compares addresses while walking the whole tree and never reads through o itself, so it can be
// asked about an object that has already been freed. An object still in the tree but marked
// destroyed counts as dead.
bool Input::alive(const GameObject* o) const {
  if (!o) return false;
  std::function<bool(const GameObject&)> walk = [&](const GameObject& at) {
    if (&at == o) return !at.destroyed();
    for (const auto& ch : at.children())
      if (walk(*ch)) return true;
    return false;
  };
  for (const auto& r : world_.roots())
    if (walk(*r)) return true;
  return false;
}

// Widgets win over colliders, and colliders can be hit only with a main camera. While a popup is
// visible, blocked colliders are passed over rather than ending the search, so an unblocked one
// beneath them is still found.
GameObject* Input::hit(Vec2 p) const {
  if (Graphic* g = ui_hit(world_, p)) return &g->object();
  const Camera* cam = Camera::main_camera(world_);
  if (!cam) return nullptr;
  const bool blocked = room_input_blocked();
  for (Collider2D* c : overlap_point_all(world_, cam->screen_to_world(p)))
    if (!(blocked && c->blocked_by_popups)) return &c->object();
  return nullptr;
}

// Climbs from the hit object to the nearest one, itself included, with an enabled PointerHandler,
// so a press on a plain child reaches its parent. When there is none, the hit object itself is
// returned and becomes the pressed object, though nothing on it hears the press.
GameObject* Input::handler_of(GameObject* hit) {
  for (GameObject* at = hit; at; at = at->parent())
    for (const auto& c : at->components())
      if (dynamic_cast<PointerHandler*>(c.get()) && c->is_active_and_enabled()) return at;
  return hit;
}

PointerEvent Input::make_event(Vec2 p) const {
  PointerEvent e;
  e.screen = p;
  const Camera* cam = Camera::main_camera(world_);
  e.world = cam ? cam->screen_to_world(p) : p;
  return e;
}

template <class F>
void Input::dispatch(GameObject* target, F&& f) {
  if (!target || !alive(target)) return;
  // Gathered before the first call, so a handler that adds a component does not disturb the loop
  // over the component list.
  std::vector<PointerHandler*> handlers;
  for (const auto& c : target->components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->is_active_and_enabled()) handlers.push_back(h);
  for (auto* h : handlers) f(*h);
}

// The null test matters: over empty space handler_of gives null, which would otherwise equal a
// null pressed_ and count as over.
bool Input::over_pressed(Vec2 p) const { return pressed_ && handler_of(hit(p)) == pressed_; }

void Input::on_down(Vec2 p) {
  // A second press without a release between them first ends the old press at the last known
  // position.
  if (held_) on_up(pos_);
  held_ = true;
  pos_ = down_pos_ = p;
  left_ = false;
  scrolled_ = false;
  pressed_hit_ = hit(p);
  pressed_ = handler_of(pressed_hit_);
  // A press elsewhere ends the edit of an input field.
  for (auto* f : world_.find_components<InputField>())
    if (f->editing() && &f->object() != pressed_) f->end_edit();
  // Taken before the handlers run, because they may open or close popups; on_up applies the tap to
  // the popup that was on top at the press.
  top_at_press_ = world_.service<PopupLayer>() ? popups(world_).top() : nullptr;
  const PointerEvent e = make_event(p);
  dispatch(pressed_, [&](PointerHandler& h) { h.on_pointer_down(e); });
}

void Input::on_move(Vec2 p) {
  const Vec2 delta = p - pos_;
  pos_ = p;
  if (!held_ || !pressed_) return;
  if (!alive(pressed_)) {
    pressed_ = pressed_hit_ = nullptr;
    return;
  }
  if (hand_press_to_scroll_view(p)) return;
  const PointerEvent e = make_event(p);
  dispatch(pressed_, [&](PointerHandler& h) { h.on_pointer_drag(e, delta); });
  // left_ limits the exit call to one per press, even if the pointer comes back and leaves again.
  if (!left_ && !over_pressed(p)) {
    left_ = true;
    dispatch(pressed_, [&](PointerHandler& h) { h.on_pointer_exit(e); });
  }
}

bool Input::hand_press_to_scroll_view(Vec2 p) {
  // A scroll view or a slider drags itself.
  if (scrolled_ || pressed_->get_component<ScrollView>() || pressed_->get_component<Slider>()) return false;
  const Vec2 d = p - down_pos_;
  if (std::hypot(d.x, d.y) < drag_threshold) return false;
  ScrollView* view = scroll_view_of(pressed_hit_ ? pressed_hit_ : pressed_);
  if (!view) return false;
  PointerEvent e = make_event(p);
  e.over = false;
  if (!left_) dispatch(pressed_, [&](PointerHandler& h) { h.on_pointer_exit(e); });
  dispatch(pressed_, [&](PointerHandler& h) { h.on_pointer_up(e); });
  scrolled_ = left_ = true;
  // The view is the pressed object from here on and hears later moves as drags. It first scrolls
  // by the whole distance from the press, so the pixels moved before the handover count too.
  pressed_ = pressed_hit_ = &view->object();
  view->scroll_by(d);
  return true;
}

void Input::on_wheel(Vec2 p, Vec2 notches) {
  GameObject* at = hit(p);
  ScrollView* view = scroll_view_of(at);
  if (!view) {
    // Over a gap between rows: the topmost scroll view whose viewport holds the point.
    for (auto* v : world_.find_components<ScrollView>())
      if (v->can_scroll())
        if (const auto* rt = v->object().get_component<RectTransform>(); rt && rt->screen_rect().contains(p)) view = v;
  }
  if (view) view->scroll_wheel(notches);
}

void Input::on_up(Vec2 p) {
  if (!held_) return;
  // A release at a new point is first treated as a move, so drag, exit and scroll handover still
  // happen when no move event came before it.
  if (p != pos_) on_move(p);
  held_ = false;
  if (pressed_ && !alive(pressed_)) pressed_ = pressed_hit_ = nullptr;
  GameObject* now = hit(p);
  PointerEvent e = make_event(p);
  e.over = pressed_ && handler_of(now) == pressed_;
  // Settled before the callbacks run, since a click may disable or remove the button.
  bool clicked_button = false;
  if (e.over) {
    if (auto* b = pressed_->get_component<Button>(); b && b->is_interactable()) clicked_button = true;
  }
  GameObject* target = pressed_;
  dispatch(target, [&](PointerHandler& h) { h.on_pointer_up(e); });
  if (e.over) dispatch(target, [&](PointerHandler& h) { h.on_pointer_click(e); });
  pressed_ = pressed_hit_ = nullptr;

  const Vec2 d = p - down_pos_;
  const bool swiped = std::hypot(d.x, d.y) >= swipe_min_distance;
  if (swiped) {
    // Screen y grows upward, so a positive d.y is N. Equal axes count as horizontal: (100, 100)
    // gives E, while (-30, -120) gives S.
    const char dir = std::abs(d.x) >= std::abs(d.y) ? (d.x > 0 ? 'E' : 'W') : (d.y > 0 ? 'N' : 'S');
    last_swipe_ = std::string(1, dir);
    // Runs over a copy so that listeners may add or remove listeners; one removed during the loop
    // still hears this swipe.
    const auto copy = listeners_;
    for (const auto& l : copy)
      if (l.swipe) l.swipe(last_swipe_);
  } else if (top_at_press_ && !scrolled_ && world_.service<PopupLayer>()) {
    // Swipes and scroll drags do not get here, but a shorter drag does: with the default distance
    // of 100, a release 50 pixels from the press still counts as a tap.
    popups(world_).handle_tap(*top_at_press_, now, clicked_button);
  }
  top_at_press_ = nullptr;
}

void Input::process() {
  // Cleared before the early return below, so that key_went_down and key_went_up turn false again
  // in a frame without events.
  down_now_.clear();
  up_now_.clear();
  if (queue_.empty()) return;  // most frames: nothing came
  std::deque<Event> events;
  // Swapping the queue out leaves events that a callback adds for the next call, instead of
  // lengthening this loop.
  events.swap(queue_);
  for (const auto& ev : events) {
    switch (ev.kind) {
      case Event::Kind::down: on_down(ev.pos); break;
      case Event::Kind::move: on_move(ev.pos); break;
      case Event::Kind::up: on_up(ev.pos); break;
      case Event::Kind::wheel: on_wheel(ev.pos, ev.notches); break;
      case Event::Kind::key_down: {
        held_keys_.insert(ev.key);
        down_now_.insert(ev.key);
        ++unconsumed_downs_[ev.key];
        const auto copy = listeners_;
        for (const auto& l : copy)
          if (l.key) l.key(ev.key);
        if (ev.key == "Escape") popups(world_).handle_back();
        break;
      }
      case Event::Kind::key_up:
        held_keys_.erase(ev.key);
        up_now_.insert(ev.key);
        break;
    }
  }
}

}  // namespace engine
