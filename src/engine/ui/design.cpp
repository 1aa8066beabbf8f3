/*
 * Turns JSON design texts into trees of live objects. Designs::load() parses a text once into
 * shared, read-only nodes, and build() creates the objects and components of those nodes, then
 * binds each component's fields through a FieldReader. The reader notes which fields were asked
 * for, so ComponentFactory::bind() can refuse the ones nobody read. Errors travel as DesignError
 * with the file, object path and field in the text, and try_instantiate() turns them into a log
 * line and a null result.
 */
#include "engine/ui/design.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/storage/json_read.h"
#include "engine/core/service.h"
#include "engine/core/world.h"

namespace engine {

using nlohmann::json;

namespace {

// "number 3.5", "text \"x\"", "object": what a field holds, for messages.
std::string describe(const json& v) {
  std::string out = v.type_name();
  if (v.is_primitive() && !v.is_null()) {
    // A value longer than 40 characters is cut to 37 plus three dots. Null, arrays and objects are
    // described by their type name alone.
    std::string shown = v.dump();
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    out += " " + shown;
  }
  return out;
}

// Never returns, so callers can use the value they checked on the very next line.
[[noreturn]] void node_error(const std::string& file, const std::string& path, const std::string& what) {
  throw DesignError(file + ": object '" + path + "': " + what);
}

// The third number may be left out and then takes `fill`. Position passes 0 and scale passes 1, so
// a scale of [2, 3] becomes (2, 3, 1) and keeps its depth.
Vec3 read_vec3(const json& v, const std::string& file, const std::string& path, const char* key, double fill) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3 || !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); }))
    node_error(file, path, std::string("field '") + key + "': expected [x, y] or [x, y, z], got " + v.dump());
  return {v[0].get<double>(), v[1].get<double>(), v.size() == 3 ? v[2].get<double>() : fill};
}

// Builds one node and, by recursion, its children. The name is read before the other fields
// because each later error quotes the path made from it: a child "Title" of "Panel" gets the path
// "Panel/Title". Unknown fields are refused, so a misspelt key cannot pass unnoticed.
std::shared_ptr<const DesignNode> parse_node(const json& j, const std::string& parent_path, const std::string& file,
                                             bool is_root) {
  if (!j.is_object()) node_error(file, parent_path + "/?", "expected an object, got " + describe(j));
  auto node = std::make_shared<DesignNode>();
  const auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
    node_error(file, parent_path + "/?", "field 'name': missing or not a text");
  node->name = name->get<std::string>();
  node->path = parent_path.empty() ? node->name : parent_path + "/" + node->name;
  const std::string& path = node->path;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const json& v = it.value();
    if (key == "name") continue;
    if (key == "active") {
      if (!v.is_boolean()) node_error(file, path, "field 'active': expected a boolean, got " + describe(v));
      node->active = v.get<bool>();
    } else if (key == "tag") {
      if (!v.is_string()) node_error(file, path, "field 'tag': expected a text, got " + describe(v));
      node->tag = v.get<std::string>();
    } else if (key == "position") {
      node->position = read_vec3(v, file, path, "position", 0);
    } else if (key == "scale") {
      node->scale = read_vec3(v, file, path, "scale", 1);
    } else if (key == "rotation") {
      if (!v.is_number()) node_error(file, path, "field 'rotation': expected a number, got " + describe(v));
      node->rotation = v.get<double>();
    } else if (key == "components") {
      if (!v.is_array()) node_error(file, path, "field 'components': expected an array, got " + describe(v));
      for (const auto& c : v) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          node_error(file, path, "field 'components': every entry needs a \"type\" text");
        DesignComponent dc;
        dc.type = c["type"].get<std::string>();
        // The type is left out of the copied fields; otherwise FieldReader::finish() would report
        // it as a field nobody read.
        dc.fields = json::object();
        for (auto f = c.begin(); f != c.end(); ++f)
          if (f.key() != "type") dc.fields[f.key()] = f.value();
        node->components.push_back(std::move(dc));
      }
    } else if (key == "children") {
      if (!v.is_array()) node_error(file, path, "field 'children': expected an array, got " + describe(v));
      // Children are not roots, so a "popup" field on one of them is refused as unknown.
      for (const auto& c : v) node->children.push_back(parse_node(c, path, file, false));
    } else if (key == "popup" && is_root) {
      // read by the popup layer
    } else {
      node_error(file, path, "unknown field '" + key + "'");
    }
  }
  return node;
}

// Ends the batch on every way out of build(), exceptions included. It is declared before the try
// block there, so a failed tree is destroyed while the batch is still open.
struct BatchGuard {
  World& w;
  explicit BatchGuard(World& world) : w(world) { w.begin_awake_batch(); }
  ~BatchGuard() { w.end_awake_batch(); }
};

}  // namespace

std::string readable_type_name(const std::type_info& type) {
  int status = 0;
  // The demangled name is a malloc'd buffer that the caller must free. When demangling fails the
  // raw name is used, and freeing null does nothing.
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  std::free(name);
  return out;
}

// --- FieldReader ---------------------------------------------------------------------------

FieldReader::FieldReader(const json& fields, GameObject& object, std::string context)
    : fields_(fields), object_(object), context_(std::move(context)) {}

// Does not mark the field as used: a binder that only asks has() still makes finish() refuse the
// field.
bool FieldReader::has(std::string_view key) const { return fields_.is_object() && fields_.contains(key); }

void FieldReader::fail(std::string_view key, const std::string& what) const {
  throw DesignError(context_ + ": field '" + std::string(key) + "': " + what);
}

// Marks the field as used as soon as it is found, even when its value is null or later turns out
// to have the wrong type.
const json* FieldReader::find(std::string_view key) {
  if (!fields_.is_object()) return nullptr;
  auto it = fields_.find(key);
  if (it == fields_.end()) return nullptr;
  used_.emplace_back(key);
  return &*it;
}

const json& FieldReader::require(std::string_view key) {
  const json* v = find(key);
  if (!v) fail(key, "missing");
  return *v;
}

// Has to run after the binder has made all its reads, since any field not yet looked up counts as
// unknown.
void FieldReader::finish() const {
  if (!fields_.is_object()) return;
  for (auto it = fields_.begin(); it != fields_.end(); ++it)
    if (std::find(used_.begin(), used_.end(), it.key()) == used_.end())
      throw DesignError(context_ + ": unknown field '" + it.key() + "'");
}

// Walks a path one part at a time, starting at the object that owns the component. From
// "Panel/Button", the path "../Title" goes up to Panel and then down to its Title. An empty path
// or "." is the object itself, and null gives null.
GameObject* FieldReader::resolve(std::string_view key, const json& v) {
  if (v.is_null()) return nullptr;
  if (!v.is_string()) fail(key, "expected a path text, got " + describe(v));
  std::string_view path = v.get_ref<const std::string&>();
  GameObject* at = &object_;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Climbing follows the live tree, so it may leave the design and reach the object it was
      // built under.
      at = at->parent();
      if (!at) fail(key, "path '" + v.get<std::string>() + "' goes above the top object");
      continue;
    }
    GameObject* next = at->find(part);
    if (!next) fail(key, "no object at path '" + v.get<std::string>() + "' from '" + object_.path() + "'");
    at = next;
  }
  return at;
}

// The path comes from the calling code and not from a field, so nothing is marked as used. A
// missing child is an error, never null.
GameObject& FieldReader::child(std::string_view path) {
  GameObject* o = object_.find(path);
  if (!o) throw DesignError(context_ + ": child '" + std::string(path) + "': no such object under '" + object_.path() + "'");
  return *o;
}

// An optional reference that is absent or null sets `out` to null, replacing what it held. A
// required one refuses both cases, with different messages.
void FieldReader::ref(std::string_view key, GameObject*& out, bool required) {
  const json* v = required ? &require(key) : find(key);
  out = v ? resolve(key, *v) : nullptr;
  if (required && !out) fail(key, "is null");
}

// The list is emptied even when the field is absent. A null entry is an error in optional lists
// too, so callers need not test the pointers.
void FieldReader::refs(std::string_view key, std::vector<GameObject*>& out, bool required) {
  const json* v = required ? &require(key) : find(key);
  out.clear();
  if (!v) return;
  if (!v->is_array()) fail(key, "expected an array of paths, got " + describe(*v));
  for (const auto& e : *v) {
    GameObject* o = resolve(key, e);
    if (!o) fail(key, "holds a null path");
    out.push_back(o);
  }
}

void FieldReader::read_value(const json& v, bool& out, std::string_view key) const {
  if (!v.is_boolean()) fail(key, "expected a boolean, got " + describe(v));
  out = v.get<bool>();
}
void FieldReader::read_value(const json& v, int& out, std::string_view key) const {
  // Whole numbers written with a fraction, such as 3.0, are refused here as well.
  if (!v.is_number_integer()) fail(key, "expected an integer, got " + describe(v));
  // Read as 64 bits first, so 3000000000 is reported as out of range and not cut down to 32 bits.
  const auto n = v.get<long long>();
  if (n < INT32_MIN || n > INT32_MAX) fail(key, "integer out of range");
  out = static_cast<int>(n);
}
void FieldReader::read_value(const json& v, double& out, std::string_view key) const {
  if (!v.is_number()) fail(key, "expected a number, got " + describe(v));
  out = v.get<double>();
}
void FieldReader::read_value(const json& v, float& out, std::string_view key) const {
  if (!v.is_number()) fail(key, "expected a number, got " + describe(v));
  out = v.get<float>();
}
void FieldReader::read_value(const json& v, std::string& out, std::string_view key) const {
  if (!v.is_string()) fail(key, "expected a text, got " + describe(v));
  out = v.get<std::string>();
}
void FieldReader::read_value(const json& v, Vec2& out, std::string_view key) const {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    fail(key, "expected [x, y], got " + v.dump());
  out = {v[0].get<double>(), v[1].get<double>()};
}
void FieldReader::read_value(const json& v, Vec3& out, std::string_view key) const {
  if (!v.is_array() || v.size() < 2 || v.size() > 3 || !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); }))
    fail(key, "expected [x, y] or [x, y, z], got " + v.dump());
  // A missing z is 0 here, whatever the field is used for.
  out = {v[0].get<double>(), v[1].get<double>(), v.size() == 3 ? v[2].get<double>() : 0.0};
}
void FieldReader::read_value(const json& v, Color& out, std::string_view key) const {
  if (v.is_string()) {
    auto c = parse_hex_color(v.get<std::string>());
    if (!c) fail(key, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + v.dump());
    out = *c;
    return;
  }
  if (!v.is_array() || v.size() < 3 || v.size() > 4 || !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); }))
    fail(key, "expected a colour \"#rrggbb\" or [r, g, b, a], got " + v.dump());
  // Array numbers are taken as given, with no scaling or clamping. Three numbers leave alpha at 1,
  // so the colour is opaque.
  out = {v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v.size() == 4 ? v[3].get<double>() : 1.0};
}

// --- ComponentFactory ------------------------------------------------------------------------

void ComponentFactory::add_raw(std::string type, Create create, Bind bind) {
  // Adding a type name again replaces its earlier entry.
  kinds_[std::move(type)] = Kind{std::move(create), std::move(bind)};
}

std::vector<std::string> ComponentFactory::types() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : kinds_) out.push_back(k);
  return out;
}

Component& ComponentFactory::create(const std::string& type, GameObject& object) const {
  auto it = kinds_.find(type);
  if (it == kinds_.end()) throw DesignError("unknown component type '" + type + "'");
  return it->second.create(object);
}

void ComponentFactory::bind(const std::string& type, Component& c, FieldReader& fields) const {
  auto it = kinds_.find(type);
  if (it != kinds_.end() && it->second.bind) it->second.bind(c, fields);
  // Runs even when the type has no binder, in which case any field in its entry is an error.
  fields.finish();
}

// --- Designs -----------------------------------------------------------------------------

Designs::Designs(World& world) : world_(world) { register_engine_components(factory_); }

Designs& designs(World& world) { return ensure_service<Designs>(world); }

std::function<void(World&)> scene_from_design(std::string resource) {
  // The function keeps its own copy of the resource name, since it may run long after this call. A
  // design that fails to build is logged and does not stop the scene's set-up.
  return [resource = std::move(resource)](World& w) { designs(w).try_instantiate(resource); };
}

std::shared_ptr<const Design> Designs::parse(std::string_view text, const std::string& file) {
  // Bad JSON does not throw here; it comes back as a discarded value, tested on the next line.
  json j = engine::read_json(text, engine::JsonLimits::shipped_data()).json;
  if (j.is_discarded()) throw DesignError(file + ": not valid JSON");
  if (!j.is_object()) throw DesignError(file + ": the design must be a JSON object");
  auto d = std::make_shared<Design>();
  d->file = file;
  d->root = parse_node(j, "", file, true);
  // Only its being an object is checked; the contents are kept as raw JSON for the popup layer.
  if (auto p = j.find("popup"); p != j.end()) {
    if (!p->is_object()) throw DesignError(file + ": field 'popup': expected an object");
    d->popup = *p;
  }
  return d;
}

bool Designs::exists(std::string_view resource) const { return world_.resources().exists(resource); }

std::shared_ptr<const Design> Designs::load(std::string_view resource) {
  // A cached design is never read again, so later changes to its text have no effect on this
  // world. A failed load throws before the cache is filled, and the next call tries again.
  if (auto it = cache_.find(resource); it != cache_.end()) return it->second;
  auto text = world_.resources().load_text(resource);
  if (!text) throw DesignError(std::string(resource) + ": design not found");
  auto d = parse(*text, std::string(resource));
  cache_.emplace(std::string(resource), d);
  return d;
}

GameObject& Designs::instantiate(std::string_view resource, GameObject* parent) {
  return instantiate(load(resource), parent);
}

GameObject* Designs::try_instantiate(std::string_view resource, GameObject* parent) noexcept {
  try {
    return &instantiate(resource, parent);
  } catch (const std::exception& e) {
    world_.log().error(std::string("design not built: ") + e.what());
    return nullptr;
  }
}

GameObject& Designs::instantiate(const std::shared_ptr<const Design>& design, GameObject* parent) {
  return build(design, design->root, parent);
}

// Builds afresh from the design node the object was made from, so changes made to the object since
// then are not copied. Without a parent given, the copy goes under the original's own parent.
GameObject& Designs::clone(const GameObject& designed, GameObject* parent) {
  const auto* link = designed.get_component<DesignLink>();
  if (!link || !link->node()) throw DesignError("object '" + designed.path() + "' was not made from a design");
  return build(link->design(), link->node(), parent ? parent : designed.parent());
}

// Works in two passes: the whole tree is created first, and only then are fields bound. A field
// may name an object that comes later in the design, such as a button pointing at a label after
// it, and that object must exist by then.
GameObject& Designs::build(const std::shared_ptr<const Design>& design, const std::shared_ptr<const DesignNode>& top,
                           GameObject* parent) {
  struct PendingBind {
    Component* component;
    // Points into the design, which the caller's shared pointer keeps alive until the binding is
    // done.
    const DesignComponent* entry;
    GameObject* object;
    const DesignNode* node;
  };
  std::vector<PendingBind> binds;
  GameObject* root = nullptr;
  BatchGuard batch(world_);
  try {
    // A std::function, because the lambda calls itself for the children.
    std::function<GameObject&(const std::shared_ptr<const DesignNode>&, GameObject*)> make =
        [&](const std::shared_ptr<const DesignNode>& node, GameObject* under) -> GameObject& {
      GameObject& o = world_.create_object(node->name, under);
      // The first object made is the top one. It is noted at once, so a failure anywhere below it
      // can still remove the whole tree.
      if (!root) root = &o;
      o.transform().local_position = node->position;
      o.transform().local_scale = node->scale;
      o.transform().local_rotation_z = node->rotation;
      o.set_tag(node->tag);
      if (!node->active) o.set_active(false);
      for (const auto& c : node->components) {
        if (!factory_.has(c.type)) node_error(design->file, node->path, "unknown component type '" + c.type + "'");
        binds.push_back({&factory_.create(c.type, o), &c, &o, node.get()});
      }
      // Ties the object to its node; clone() depends on this link.
      o.add_component<DesignLink>(design, node);
      for (const auto& ch : node->children) make(ch, &o);
      return o;
    };
    make(top, parent);
    // Binding follows creation order: a parent's components before its children's, and each
    // object's in the order listed.
    for (const auto& b : binds) {
      FieldReader reader(b.entry->fields, *b.object,
                         design->file + ": object '" + b.node->path + "' component '" + b.entry->type + "'");
      factory_.bind(b.entry->type, *b.component, reader);
    }
  } catch (...) {
    // The caller never sees a half-built tree. The root is still null if creating the top object
    // itself failed.
    if (root) root->destroy();
    throw;
  }
  return *root;
}

}  // namespace engine
