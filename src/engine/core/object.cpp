/*
 * Runs the object tree and the activity state of the components on it. A change of enabled flag,
 * active flag or parent first refreshes the cached flags and then fires callbacks, so the
 * callbacks read settled state. Parents own their children and the world owns the roots, so
 * reparenting moves ownership between those lists. Counters in the world record changes of live
 * and watched state, and destroy only marks a subtree while its objects stay in place.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

// --- Component ---------------------------------------------------------------------------

World& Component::world() const { return object_->world(); }

bool Component::is_active_and_enabled() const {
  return enabled_ && !destroyed_ && object_ && !object_->destroyed() && object_->active_in_hierarchy();
}

// live_ also needs awoken_, which is_active_and_enabled leaves out. It is a cache, so this must
// run after a change to anything it is built from; live_changes_ moves only when the result flips.
void Component::refresh_live() {
  const bool was = live_;
  live_ = awoken_ && enabled_ && !destroyed_ && object_ && !object_->destroyed() && object_->active_in_hierarchy();
  if (live_ != was && object_) ++object_->world().live_changes_;
  // The frame's start pass walks only components that went live unstarted.
  if (live_ && !started_) object_->world().start_.add(this);
  note_watched();
}

void Component::note_watched() {
  if (!watched_ || !object_) return;
  // Flips of the combined state are counted, not calls: turning enabled_ off under an inactive
  // parent changes nothing here.
  const bool now = is_active_and_enabled();
  if (now == watched_state_) return;
  watched_state_ = now;
  ++object_->world().watched_changes_;
}

void Component::set_enabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  refresh_live();
  if (!awoken_ || destroyed_ || !object_->active_in_hierarchy()) return;
  if (e && !enable_called_) {
    // Set before the callback, so an on_enable that disables its own component still gets the
    // matching on_disable.
    enable_called_ = true;
    on_enable();
  } else if (!e && enable_called_) {
    enable_called_ = false;
    on_disable();
  }
}

RoutineId Component::start_routine(Routine routine, std::string name) {
  // Only the object's state is tested: a disabled component on an active object can still start
  // routines. An id of 0 means nothing was started.
  if (!object_->active_in_hierarchy() || object_->destroyed()) {
    world().log().warning("routine '" + name + "' not started: object '" + object_->path() + "' is inactive");
    return 0;
  }
  return world().routines().start(std::move(routine), this, std::move(name));
}

void Component::stop_routine(std::string_view name) { world().routines().stop(this, name); }
void Component::stop_routine(RoutineId id) { world().routines().stop(id); }
void Component::stop_all_routines() { world().routines().stop_all(this); }
bool Component::is_routine_running(std::string_view name) const { return world().routines().running(this, name); }

namespace {
const std::string kInvokePrefix = "invoke:";

// Taking both arguments by value puts them in the coroutine's frame, where fn survives the wait.
Routine delayed_call(double seconds, std::function<void()> fn) {
  co_await wait_seconds(seconds);
  if (fn) fn();
}
}  // namespace

// A call named "save" runs as the routine "invoke:save", the name cancel_invoke and is_invoking
// rebuild. On an inactive object it is dropped with a warning.
void Component::invoke(std::string name, double seconds, std::function<void()> fn) {
  start_routine(delayed_call(seconds, std::move(fn)), kInvokePrefix + name);
}

void Component::cancel_invoke(std::string_view name) { stop_routine(kInvokePrefix + std::string(name)); }

void Component::cancel_invoke() {
  // Invokes are routines whose name starts with the prefix; other routines keep running.
  world().routines().stop_all_with_prefix(this, kInvokePrefix);
}

bool Component::is_invoking(std::string_view name) const { return is_routine_running(kInvokePrefix + std::string(name)); }

// --- GameObject --------------------------------------------------------------------------

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::keep_across_scenes() {
  // Detaching comes first, as a kept object has to be a root; set_parent clears kept_ again if the
  // object later goes under a parent.
  if (parent_) set_parent(nullptr);
  kept_ = true;
  scene_.clear();
}

namespace {

// World position and scale together, in one walk up the parents (each level computed as
// position() and lossy_scale() define it).
struct Placement {
  Vec3 position;
  Vec3 scale;
};

Placement placement_of(const GameObject& o) {
  const Transform& t = o.transform();
  if (!o.parent()) return {t.local_position, t.local_scale};
  const Placement p = placement_of(*o.parent());
  const Vec3& l = t.local_position;
  const Vec3& s = t.local_scale;
  // The parent's scale stretches the local offset: parent x 10 with scale 2 and local x 3 give 16.
  return {{p.position.x + l.x * p.scale.x, p.position.y + l.y * p.scale.y, p.position.z + l.z * p.scale.z},
          {s.x * p.scale.x, s.y * p.scale.y, s.z * p.scale.z}};
}

}  // namespace

Vec3 GameObject::lossy_scale() const {
  Vec3 s = transform_.local_scale;
  if (parent_) {
    const Vec3 p = parent_->lossy_scale();
    s = {s.x * p.x, s.y * p.y, s.z * p.z};
  }
  return s;
}

Vec3 GameObject::position() const {
  if (!parent_) return transform_.local_position;
  const Placement p = placement_of(*parent_);
  const Vec3& l = transform_.local_position;
  return {p.position.x + l.x * p.scale.x, p.position.y + l.y * p.scale.y, p.position.z + l.z * p.scale.z};
}

void GameObject::set_position(const Vec3& p) {
  if (!parent_) {
    transform_.local_position = p;
    return;
  }
  const Placement at = placement_of(*parent_);
  const Vec3& pp = at.position;
  const Vec3& ps = at.scale;
  // An axis with parent scale 0 has no inverse; local 0 is stored and the object sits at the
  // parent's coordinate there.
  auto div = [](double a, double b) { return b == 0 ? 0 : a / b; };
  transform_.local_position = {div(p.x - pp.x, ps.x), div(p.y - pp.y, ps.y), div(p.z - pp.z, ps.z)};
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" and "/a/b" find what "a/b" finds, and an empty path
    // returns this object.
    if (part.empty()) continue;
    // The first match is final: a later sibling of the same name is not tried if the rest of the
    // path fails.
    const GameObject* next = nullptr;
    for (const auto& c : at->children_)
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<GameObject*>(at);
}

void GameObject::set_parent(GameObject* new_parent, bool keep_world_position) {
  if (new_parent == parent_) return;
  for (GameObject* p = new_parent; p; p = p->parent_)
    if (p == this) return;  // never under its own subtree
  // Activity and position both depend on the old parent, so they are read before any link changes.
  const bool was_active = active_in_hierarchy();
  const Vec3 world_pos = position();
  auto& from = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  // self holds the only ownership between the two lists; erasing the entry without this move would
  // delete the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = new_parent;
  if (new_parent) {
    scene_ = new_parent->scene_;
    kept_ = false;
    new_parent->children_.push_back(std::move(self));
  } else {
    world_->roots_.push_back(std::move(self));
  }
  if (keep_world_position) set_position(world_pos);
  refresh_hierarchy_activity();
  propagate_active(was_active);
}

std::size_t GameObject::sibling_index() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void GameObject::set_sibling_index(std::size_t i) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  const std::size_t cur = sibling_index();
  if (list.empty() || cur >= list.size()) return;
  // The index is the final position: with [a, b, c], moving a to 2 gives [b, c, a], and larger
  // values mean last.
  i = std::min(i, list.size() - 1);
  auto self = std::move(list[cur]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(cur));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), std::move(self));
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void GameObject::set_active(bool active) {
  if (active_ == active) return;
  const bool was = active_in_hierarchy();
  active_ = active;
  refresh_hierarchy_activity();
  propagate_active(was);
}

void GameObject::refresh_hierarchy_activity() {
  const bool now = active_ && (!parent_ || parent_->active_in_hierarchy_);
  if (now == active_in_hierarchy_) return;  // the subtree below already agrees
  active_in_hierarchy_ = now;
  for (auto& c : components_) c->refresh_live();
  for (auto& ch : children_) ch->refresh_hierarchy_activity();
}

// Every cache of the subtree is current before the first callback runs, so a callback sees the
// whole tree as it now is.
void GameObject::propagate_active(bool was_active) {
  const bool now = active_in_hierarchy();
  if (was_active == now || destroyed_) return;
  // Copy: callbacks may add components or children.
  std::vector<Component*> comps;
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (now) world_->component_activated(c);
    else world_->component_deactivated(c);
  }
  std::vector<GameObject*> kids;
  for (auto& ch : children_) kids.push_back(ch.get());
  // A child switched off itself was inactive before and stays so, along with everything below it.
  for (GameObject* ch : kids)
    if (ch->active_) ch->propagate_active(was_active);
}

Component& GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // note_watched does nothing without object_, and registration comes last so that the component
  // already belongs to its object by then.
  raw->object_ = this;
  raw->note_watched();
  components_.push_back(std::move(c));
  world_->register_component(raw);
  return *raw;
}

void GameObject::destroy() {
  if (destroyed_) return;
  mark_destroyed();
  world_->has_marked_ = true;
}

void GameObject::mark_destroyed() {
  // Must be set before the loop: note_watched then sees each component as inactive through its
  // object.
  destroyed_ = true;
  for (auto& c : components_) {
    if (c->live_) ++world_->live_changes_;
    c->live_ = false;
    c->note_watched();
  }
  for (auto& ch : children_) ch->mark_destroyed();
}

}  // namespace engine
