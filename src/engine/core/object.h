#pragma once
// Scene objects: a tree of named game objects, each holding components.
//
// Per frame the world calls, in this order: queued main-thread work; start() of components not
// yet started; fixed_update() for each fixed step; the input phase; update(); routines waiting
// for the next frame or for time; the tween phase; late_update(); routines waiting for the end
// of the frame; the end-of-frame phase; destruction of objects marked destroyed; pending scene
// loads. awake() runs when a component is added to an object that is active in the hierarchy
// (or at its first activation), on_enable()/on_disable() follow the active state.
//
// Frame passes visit only live work. When a component is added, add_component<T>() reads from
// its concrete type T which of fixed_update(), update() and late_update() it overrides (see
// PhaseProbe below: a compile-time check, no member-function address is compared), and the
// component joins only those passes' lists, in the order components were added. A component
// that keeps every default costs nothing per frame once it has started. Each object caches
// whether it is active in the hierarchy and refreshes the cache of its subtree when its own
// flag changes or it moves to another parent, so activity checks never walk up the parents.
// A kind may have the world count when one of its components becomes active and enabled or
// stops being so (`watch_activity()`, `World::watched_changes()`): a search over the whole
// tree for that kind (the main camera) is then kept until the count moves.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component_list.h"
#include "engine/core/registry.h"
#include "engine/core/type_key.h"

namespace engine {

class World;
class GameObject;
class Routine;
using RoutineId = unsigned long long;

struct Vec3 {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Position, rotation about z (degrees) and scale, relative to the parent.
struct Transform {
  Vec3 local_position;
  double local_rotation_z = 0;
  Vec3 local_scale{1, 1, 1};
};

// The frame passes a component type takes part in.
enum PhaseBits : std::uint8_t { kPhaseFixed = 1, kPhaseUpdate = 2, kPhaseLate = 4 };

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& object() const { return *object_; }
  World& world() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool e);
  bool is_active_and_enabled() const;
  bool started() const { return started_; }

  // Routines owned by this component; they end when it is destroyed or its object deactivated.
  RoutineId start_routine(Routine routine, std::string name = {});
  void stop_routine(std::string_view name);
  void stop_routine(RoutineId id);
  void stop_all_routines();
  bool is_routine_running(std::string_view name) const;
  // Calls fn after `seconds` of game time, by name; a later call of the same name adds another.
  void invoke(std::string name, double seconds, std::function<void()> fn);
  void cancel_invoke(std::string_view name);
  void cancel_invoke();
  bool is_invoking(std::string_view name) const;

 protected:
  friend class World;
  friend class GameObject;
  friend class ComponentList;
  friend struct PhaseProbe;
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void start() {}
  virtual void fixed_update(double /*dt*/) {}
  virtual void update(double /*dt*/) {}
  virtual void late_update(double /*dt*/) {}
  virtual void on_destroy() {}
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_application_focus(bool /*focused*/) {}
  virtual void on_application_quit() {}
  // Has the world count every change of this component's is_active_and_enabled() (see
  // World::watched_changes()); called from the constructor of a kind whose search is cached.
  void watch_activity() { watched_ = true; }
  // Marks a kind whose late_update() only keeps what is shown up to date (a canvas widget that
  // follows a world object) and that nothing of the rules reads: a fast-forwarding world runs it
  // only when it is about to be read (see World::set_fast_forward()). Called from the constructor.
  void presentation_only() { presentation_only_ = true; }

 private:
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enable_called_ = false;  // on_enable ran without a matching on_disable
  bool destroyed_ = false;
  // Awoken, enabled, not destroyed and on an object active in the hierarchy: what a frame pass
  // checks. Kept current wherever one of those changes, so a pass never looks at the object.
  bool live_ = false;
  void refresh_live();
  bool watched_ = false;
  bool presentation_only_ = false;
  bool watched_state_ = false;  // is_active_and_enabled() when the world last heard of it
  void note_watched();
  std::uint8_t phases_ = kPhaseFixed | kPhaseUpdate | kPhaseLate;  // PhaseBits
  TypeSlot kind_ = kNoTypeSlot;  // type_slot() of the concrete type add_component() made
  template <class T>
  friend T* kind_cast(Component* c) noexcept;
  std::array<std::uint32_t, kComponentListCount> slots_ = [] {
    std::array<std::uint32_t, kComponentListCount> a{};
    a.fill(kNotListed);
    return a;
  }();
};

// Whether a concrete component type overrides a phase method. Being a friend of Component, the
// probe may name the protected defaults: `&T::update` then has the type of Component's own
// member when no class between T and Component overrides it. An override that T (or a base in
// between) declares public has another type; one declared protected or private cannot be named
// here at all, which the requires-expression turns into "overridden". Anything the probe cannot
// decide (an overloaded name, say) also counts as overridden, so a pass may visit a component
// that does nothing but never skips one that does something.
struct PhaseProbe {
  template <class T>
  static constexpr std::uint8_t mask() {
    std::uint8_t m = 0;
    if (!keeps_fixed<T>()) m |= kPhaseFixed;
    if (!keeps_update<T>()) m |= kPhaseUpdate;
    if (!keeps_late<T>()) m |= kPhaseLate;
    return m;
  }

 private:
  using Step = void (Component::*)(double);
  template <class T>
  static constexpr bool keeps_fixed() {
    if constexpr (requires { &T::fixed_update; }) return std::is_same_v<decltype(&T::fixed_update), Step>;
    else return false;
  }
  template <class T>
  static constexpr bool keeps_update() {
    if constexpr (requires { &T::update; }) return std::is_same_v<decltype(&T::update), Step>;
    else return false;
  }
  template <class T>
  static constexpr bool keeps_late() {
    if constexpr (requires { &T::late_update; }) return std::is_same_v<decltype(&T::late_update), Step>;
    else return false;
  }
};

class GameObject {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  // The scene the object belongs to ("" for objects kept across scene loads).
  const std::string& scene() const { return scene_; }
  bool kept_across_scenes() const { return kept_; }
  // Keeps this root object alive through scene loads.
  void keep_across_scenes();

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // World position: parent positions and scales applied (rotation ignored for placement).
  Vec3 position() const;
  void set_position(const Vec3& world_pos);
  Vec3 lossy_scale() const;

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t child_count() const { return children_.size(); }
  GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // Finds a descendant by a path of names separated by '/', e.g. "Panel/Btn_OK".
  GameObject* find(std::string_view path) const;
  // Moves this object under another parent (nullptr: make it a root of its scene), keeping its
  // world position unless told otherwise.
  void set_parent(GameObject* new_parent, bool keep_world_position = true);
  std::size_t sibling_index() const;
  void set_sibling_index(std::size_t i);
  // "Root/Panel/Btn_OK".
  std::string path() const;

  bool active_self() const { return active_; }
  // Cached: kept current by set_active() and set_parent() for the whole subtree.
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  template <class T, class... Args>
  T& add_component(Args&&... args);
  template <class T>
  T* get_component() const;
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Marks the object and its subtree destroyed; it is removed at the end of the frame.
  void destroy();
  bool destroyed() const { return destroyed_; }

 private:
  friend class World;
  Component& attach(std::unique_ptr<Component> c);
  void propagate_active(bool was_active);
  // Recomputes the cached activity of this object and its subtree from the parent's.
  void refresh_hierarchy_activity();
  void mark_destroyed();

  World* world_;
  std::string name_;
  std::string tag_;
  std::string scene_;
  bool kept_ = false;
  bool active_ = true;
  bool active_in_hierarchy_ = true;
  bool destroyed_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::add_component(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  static constexpr std::uint8_t phases = PhaseProbe::mask<T>();
  static_cast<Component&>(*c).phases_ = phases;
  static_cast<Component&>(*c).kind_ = type_slot<T>();
  T& ref = *c;
  attach(std::move(c));
  return ref;
}

// dynamic_cast, with a quick test of the kind's number for final kinds (most components), which
// cannot have a further derived type.
template <class T>
T* kind_cast(Component* c) noexcept {
  if constexpr (std::is_final_v<T>) return c && c->kind_ == type_slot<T>() ? static_cast<T*>(c) : nullptr;
  else return dynamic_cast<T*>(c);
}

template <class T>
T* GameObject::get_component() const {
  for (const auto& c : components_)
    if (auto* t = kind_cast<T>(c.get())) return t;
  return nullptr;
}

template <class T>
T* GameObject::get_component_in_children(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy()) return nullptr;
  if (auto* t = get_component<T>()) return t;
  for (const auto& ch : children_)
    if (auto* t = ch->get_component_in_children<T>(include_inactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  if (!include_inactive && !active_in_hierarchy()) return out;
  for (const auto& c : components_)
    if (auto* t = kind_cast<T>(c.get())) out.push_back(t);
  for (const auto& ch : children_) {
    auto sub = ch->get_components_in_children<T>(include_inactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

// Base for the "one instance per kind" components: registers in awake(); a copy that loses
// runs on_duplicate_awake() (work some kinds still do on the copy that dies) and destroys its
// own object. The entry is dropped when the object goes away.
template <class T, InstancePolicy Policy = InstancePolicy::first_wins>
class Singleton : public Component {
 public:
  static T* instance(const World& w);
  bool is_instance() const { return is_instance_; }

 protected:
  void awake() final {
    if (!world_registry().claim(static_cast<T&>(*this), Policy)) {
      on_duplicate_awake();
      object().destroy();
      return;
    }
    is_instance_ = true;
    on_awake();
  }
  virtual void on_awake() {}
  virtual void on_duplicate_awake() {}

 private:
  Registry& world_registry() const;
  bool is_instance_ = false;
};

}  // namespace engine
