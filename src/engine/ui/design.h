#pragma once
// Designs: scenes, popups and templates described as JSON object trees under the data folder
// (for example "designs/popups/UI-Popup_Option"). A design names every object, its place, its
// components and their field values:
//
//   { "name": "UI-Popup_Option",
//     "popup": { "persistent": false, "close": { "back": true } },        (popups only)
//     "components": [ { "type": "Canvas", "sorting_order": 10 },
//                     { "type": "UI_Popup_Option", "Btn_BGM": "Panel/Btn_BGM" } ],
//     "children": [ { "name": "Panel", "position": [0, 40], "active": true, "tag": "",
//                     "components": [ { "type": "RectTransform", "size": [800, 600] } ],
//                     "children": [ ... ] } ] }
//
// Components are made by type name through the component factory, where the engine's own
// kinds are registered and the game registers its window classes. A component's fields are
// read by its binder; a reference field holds a path relative to the component's object
// ("Panel/Btn_OK", "..", "../Other", "" for the object itself) and binds once the whole tree
// exists, before any awake() runs. Every field a binder asks for must be present with the right
// type (unless read as optional) and every field the design gives must be read: a missing,
// mistyped or misspelt field is a DesignError naming the file, the object and the field, and
// nothing of the half-built tree is left behind.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

class World;

class DesignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DesignComponent {
  std::string type;
  nlohmann::json fields;  // every member but "type"
};

struct DesignNode {
  std::string name;
  bool active = true;
  std::string tag;
  Vec3 position;
  Vec3 scale{1, 1, 1};
  double rotation = 0;
  std::vector<DesignComponent> components;
  std::vector<std::shared_ptr<const DesignNode>> children;
  std::string path;  // "Root/Panel" inside its design, for messages
};

struct Design {
  std::string file;  // the resource path it came from (for messages)
  std::shared_ptr<const DesignNode> root;
  nlohmann::json popup;  // the "popup" block, or null
};

// "engine::Button" for typeid(engine::Button).
std::string readable_type_name(const std::type_info& type);

namespace detail {
template <class T>
inline constexpr bool is_pointer_list = false;
template <class T>
inline constexpr bool is_pointer_list<std::vector<T*>> = true;
}  // namespace detail

// Reads one component's fields from its design entry.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, GameObject& object, std::string context);

  GameObject& object() const { return object_; }
  bool has(std::string_view key) const;

  // Plain values: bool, int, double, float, std::string, Vec2, Vec3, Color ("#rrggbb" or
  // [r, g, b, a]) and std::vector of these.
  template <class T>
  void read(std::string_view key, T& out) {
    read_value(require(key), out, key);
  }
  template <class T>
  void read_optional(std::string_view key, T& out) {
    if (const nlohmann::json* v = find(key)) read_value(*v, out, key);
  }

  // References by path relative to the component's object.
  void ref(std::string_view key, GameObject*& out, bool required = true);
  template <class C>
  void ref(std::string_view key, C*& out, bool required = true) {
    GameObject* o = nullptr;
    ref(key, o, required);
    out = o ? component_on<C>(*o, key) : nullptr;
  }
  void refs(std::string_view key, std::vector<GameObject*>& out, bool required = true);
  template <class C>
  void refs(std::string_view key, std::vector<C*>& out, bool required = true) {
    std::vector<GameObject*> objs;
    refs(key, objs, required);
    out.clear();
    for (auto* o : objs) out.push_back(component_on<C>(*o, key));
  }

  // A field read the way its member's type asks: a pointer or a list of pointers as references
  // (ref, refs), anything else as a plain value (read, or read_optional when not required).
  template <class T>
  void field(std::string_view key, T& out, bool required = true) {
    if constexpr (std::is_pointer_v<T>) {
      ref(key, out, required);
    } else if constexpr (detail::is_pointer_list<T>) {
      refs(key, out, required);
    } else if (required) {
      read(key, out);
    } else {
      read_optional(key, out);
    }
  }

  // A child found by a path fixed in code (not named in the design), relative to the component's
  // object; a DesignError names the path when it is missing or lacks the component.
  GameObject& child(std::string_view path);
  template <class C>
  C& child(std::string_view path) {
    GameObject& o = child(path);
    return *component_on<C>(o, path);
  }

  // Throws for every field the binder did not read (a misspelt field).
  void finish() const;
  [[noreturn]] void fail(std::string_view key, const std::string& what) const;
  const std::string& context() const { return context_; }

 private:
  const nlohmann::json* find(std::string_view key);
  const nlohmann::json& require(std::string_view key);
  GameObject* resolve(std::string_view key, const nlohmann::json& v);
  template <class C>
  C* component_on(GameObject& o, std::string_view key) const {
    C* c = o.get_component<C>();
    if (!c) fail(key, "object '" + o.path() + "' has no " + readable_type_name(typeid(C)) + " component");
    return c;
  }
  void read_value(const nlohmann::json& v, bool& out, std::string_view key) const;
  void read_value(const nlohmann::json& v, int& out, std::string_view key) const;
  void read_value(const nlohmann::json& v, double& out, std::string_view key) const;
  void read_value(const nlohmann::json& v, float& out, std::string_view key) const;
  void read_value(const nlohmann::json& v, std::string& out, std::string_view key) const;
  void read_value(const nlohmann::json& v, Vec2& out, std::string_view key) const;
  void read_value(const nlohmann::json& v, Vec3& out, std::string_view key) const;
  void read_value(const nlohmann::json& v, Color& out, std::string_view key) const;
  template <class T>
  void read_value(const nlohmann::json& v, std::vector<T>& out, std::string_view key) const {
    if (!v.is_array()) fail(key, "expected an array, got " + std::string(v.type_name()));
    out.clear();
    for (const auto& e : v) {
      T item{};
      read_value(e, item, key);
      out.push_back(std::move(item));
    }
  }

  const nlohmann::json& fields_;
  GameObject& object_;
  std::string context_;
  std::vector<std::string> used_;
};

// Component kinds by type name.
class ComponentFactory {
 public:
  using Create = std::function<Component&(GameObject&)>;
  using Bind = std::function<void(Component&, FieldReader&)>;

  // Registers C under `type`; `bind` reads its fields (none when empty).
  template <class C>
  void add(std::string type, std::function<void(C&, FieldReader&)> bind = {}) {
    add_raw(std::move(type), [](GameObject& o) -> Component& { return o.add_component<C>(); },
            bind ? Bind([bind](Component& c, FieldReader& f) { bind(static_cast<C&>(c), f); }) : Bind{});
  }
  void add_raw(std::string type, Create create, Bind bind);
  bool has(const std::string& type) const { return kinds_.contains(type); }
  std::vector<std::string> types() const;

  Component& create(const std::string& type, GameObject& object) const;
  void bind(const std::string& type, Component& c, FieldReader& fields) const;

 private:
  struct Kind {
    Create create;
    Bind bind;
  };
  std::map<std::string, Kind> kinds_;
};

// The object made from a design node (kept so that it can be cloned from its designed values).
class DesignLink final : public Component {
 public:
  explicit DesignLink(std::shared_ptr<const Design> design = {}, std::shared_ptr<const DesignNode> node = {})
      : design_(std::move(design)), node_(std::move(node)) {}
  const std::shared_ptr<const Design>& design() const { return design_; }
  const std::shared_ptr<const DesignNode>& node() const { return node_; }

 private:
  std::shared_ptr<const Design> design_;
  std::shared_ptr<const DesignNode> node_;
};

// The world's designs: parsing, caching and building.
class Designs {
 public:
  explicit Designs(World& world);

  ComponentFactory& factory() { return factory_; }

  // Parses a design text; throws DesignError naming `file`.
  static std::shared_ptr<const Design> parse(std::string_view text, const std::string& file);
  // Loads a design resource (cached); throws DesignError when it is missing or malformed.
  std::shared_ptr<const Design> load(std::string_view resource);
  bool exists(std::string_view resource) const;
  void clear_cache() { cache_.clear(); }

  // Builds the design's tree under `parent` (nullptr: a root object of the active scene) inside
  // an awake batch, so that every field is bound before the first awake(). Throws DesignError
  // (after removing whatever was built).
  GameObject& instantiate(std::string_view resource, GameObject* parent = nullptr);
  GameObject& instantiate(const std::shared_ptr<const Design>& design, GameObject* parent = nullptr);
  // The same, logging the error and giving nullptr.
  GameObject* try_instantiate(std::string_view resource, GameObject* parent = nullptr) noexcept;
  // A fresh copy of an object made from a design (a list row, a card), built from its designed
  // values under `parent` (nullptr: the original's parent) as its last child. Throws DesignError
  // when the object was not made from a design.
  GameObject& clone(const GameObject& designed, GameObject* parent = nullptr);

 private:
  GameObject& build(const std::shared_ptr<const Design>& design, const std::shared_ptr<const DesignNode>& node,
                    GameObject* parent);

  World& world_;
  ComponentFactory factory_;
  std::map<std::string, std::shared_ptr<const Design>, std::less<>> cache_;
};

Designs& designs(World& world);

// A scene builder that instantiates a scene design (for SceneManager::add_scene); a broken design
// is logged and leaves the scene empty.
std::function<void(World&)> scene_from_design(std::string resource);

// Registers the engine's component kinds (sprites, cameras, colliders, widgets...).
void register_engine_components(ComponentFactory& factory);

}  // namespace engine
