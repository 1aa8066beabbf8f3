/*
 * Builds named popups from design resources, stacks them and closes them. show brings back a kept
 * persistent popup or builds a new object, and puts it at the end of visible_, whose order is the
 * stacking order. A built popup points back to its layer, and when it is destroyed on_destroy has
 * the layer drop it from both lists. top, rank and the searches by name read the stack through
 * visible(), which leaves out destroyed and inactive objects, so an entry in visible_ alone does
 * not mean the popup is showing.
 */
#include "engine/ui/popup.h"

#include <algorithm>

#include "engine/ui/design.h"
#include "engine/core/service.h"
#include "engine/core/world.h"

namespace engine {

using nlohmann::json;

namespace {

// An object counts as inside itself, and a null o is inside nothing.
bool inside(const GameObject* o, const GameObject* top) {
  for (; o; o = o->parent())
    if (o == top) return true;
  return false;
}

struct PopupConfig {
  bool persistent = false;
  PopupClose close;
  std::string overlay, container;
};

// A design without the block, or with keys left out, keeps the defaults of the structs. An unknown
// key or a wrong type throws a DesignError that names the file and field; build catches it and
// logs it.
PopupConfig read_config(const Design& d) {
  PopupConfig c;
  const json& p = d.popup;
  if (p.is_null()) return c;
  auto fail = [&](const std::string& field, const std::string& what) {
    throw DesignError(d.file + ": field 'popup." + field + "': " + what);
  };
  for (auto it = p.begin(); it != p.end(); ++it) {
    const std::string& k = it.key();
    const json& v = it.value();
    if (k == "persistent") {
      if (!v.is_boolean()) fail(k, "expected a boolean");
      c.persistent = v.get<bool>();
    } else if (k == "overlay" || k == "container") {
      if (!v.is_string()) fail(k, "expected a path text");
      (k == "overlay" ? c.overlay : c.container) = v.get<std::string>();
    } else if (k == "close") {
      if (!v.is_object()) fail(k, "expected an object");
      for (auto f = v.begin(); f != v.end(); ++f) {
        if (!f.value().is_boolean()) fail("close." + f.key(), "expected a boolean");
        const bool b = f.value().get<bool>();
        if (f.key() == "any_button") c.close.any_button = b;
        else if (f.key() == "tap_anywhere") c.close.tap_anywhere = b;
        else if (f.key() == "overlay") c.close.overlay = b;
        else if (f.key() == "container") c.close.container = b;
        else if (f.key() == "back") c.close.back = b;
        else fail("close." + f.key(), "unknown field");
      }
    } else {
      fail(k, "unknown field");
    }
  }
  return c;
}

}  // namespace

bool Popup::visible() const { return layer_ && layer_->rank(*this) >= 0; }

void Popup::hide() {
  if (layer_) layer_->hide(*this);
}

void Popup::on_destroy() {
  if (layer_) layer_->forget(*this);
}

PopupLayer::PopupLayer(World& world) : world_(world) {}

PopupLayer& popups(World& world) { return ensure_service<PopupLayer>(world); }

// A design registered under the name wins over the folder. With the default folder, the name A
// otherwise gives designs/popups/A.
std::string PopupLayer::design_of(std::string_view name) const {
  if (auto it = own_designs_.find(name); it != own_designs_.end()) return it->second;
  return folder_ + "/" + std::string(name);
}

bool PopupLayer::exists(std::string_view name) const {
  // A popup name is one plain name, never a path into other folders.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string_view::npos) return false;
  return world_.resources().exists(design_of(name));
}

Popup* PopupLayer::build(std::string_view name) {
  auto& ds = designs(world_);
  const std::string resource = design_of(name);
  try {
    auto design = ds.load(resource);
    // Read before anything is instantiated, so a bad popup block leaves no half-built object
    // behind.
    const PopupConfig cfg = read_config(*design);
    // The batch has to be ended on both paths: the inner catch destroys the partial root, ends the
    // batch and throws again for the outer handler to log.
    world_.begin_awake_batch();
    GameObject* root = nullptr;
    try {
      root = &ds.instantiate(design, nullptr);
      root->set_name(std::string(name));
      auto& p = root->add_component<Popup>();
      p.name_ = std::string(name);
      p.persistent_ = cfg.persistent;
      p.close = cfg.close;
      p.layer_ = this;
      auto resolve = [&](const std::string& path, const char* field) -> GameObject* {
        // An empty path is allowed and leaves the pointer null; only a path that is given but not
        // found is an error.
        if (path.empty()) return nullptr;
        GameObject* o = root->find(path);
        if (!o) throw DesignError(resource + ": field 'popup." + field + "': no object at path '" + path + "'");
        return o;
      };
      p.overlay = resolve(cfg.overlay, "overlay");
      p.container = resolve(cfg.container, "container");
    } catch (...) {
      if (root) root->destroy();
      world_.end_awake_batch();
      throw;
    }
    world_.end_awake_batch();
    if (!root->active_self()) root->set_active(true);
    return root->get_component<Popup>();
  } catch (const DesignError& e) {
    world_.log().error(std::string("popup '") + std::string(name) + "' not shown: " + e.what());
    return nullptr;
  }
}

Popup* PopupLayer::show(std::string_view name) {
  for (Popup* k : kept_) {
    if (k->name() != name || k->object().destroyed()) continue;
    // Erased before it is appended, so the popup moves to the top and is not listed twice.
    std::erase(visible_, k);
    visible_.push_back(k);
    if (!k->object().active_self()) k->object().set_active(true);
    return k;
  }
  if (!exists(name)) {
    world_.log().info("popup '" + std::string(name) + "' does not exist");
    return nullptr;
  }
  // The old copy goes before the new one is built, so if the build fails, no popup of this name
  // stays open. An unknown name has already returned above and closes nothing.
  if (Popup* old = find(name)) hide(*old);
  Popup* p = build(name);
  if (!p) return nullptr;
  visible_.push_back(p);
  if (p->persistent()) kept_.push_back(p);
  return p;
}

bool PopupLayer::hide(std::string_view name) {
  for (Popup* p : visible())
    if (p->name() == name) {
      hide(*p);
      return true;
    }
  return false;
}

void PopupLayer::hide(Popup& p) {
  const bool was_visible = std::find(visible_.begin(), visible_.end(), &p) != visible_.end();
  // Leaves the list before it is deactivated or destroyed, so code run by those calls no longer
  // finds it among the visible popups.
  std::erase(visible_, &p);
  if (p.persistent()) {
    if (p.object().active_self()) p.object().set_active(false);
  } else if (was_visible || !p.object().destroyed()) {
    p.object().destroy();
  }
}

void PopupLayer::hide_all() {
  // visible() returns a new vector, so hide can erase from visible_ during the loop.
  for (Popup* p : visible()) hide(*p);
}

void PopupLayer::hide_all_except(std::string_view name) {
  for (Popup* p : visible())
    if (p->name() != name) hide(*p);
}

Popup* PopupLayer::find(std::string_view name) const {
  for (Popup* p : visible())
    if (p->name() == name) return p;
  for (Popup* p : kept_)
    if (p->name() == name && !p->object().destroyed()) return p;
  return nullptr;
}

bool PopupLayer::is_visible(std::string_view name) const {
  for (Popup* p : visible())
    if (p->name() == name) return true;
  return false;
}

bool PopupLayer::any_visible() const { return !visible().empty(); }

std::vector<Popup*> PopupLayer::visible() const {
  std::vector<Popup*> out;
  // A popup deactivated without hide is skipped here but keeps its place in visible_, so it
  // returns at the same depth once it is active again.
  for (Popup* p : visible_)
    if (!p->object().destroyed() && p->object().active_in_hierarchy()) out.push_back(p);
  return out;
}

Popup* PopupLayer::top() const {
  const auto v = visible();
  return v.empty() ? nullptr : v.back();
}

// Counts only showing popups: with A, an inactive B and C in visible_, C has rank 1. The popup is
// matched by address.
int PopupLayer::rank(const Popup& p) const {
  const auto v = visible();
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i] == &p) return static_cast<int>(i);
  return -1;
}

bool PopupLayer::handle_back() {
  if (!back_button_enabled()) return false;
  Popup* t = top();
  // Only the top popup is asked; if it does not close by the back key, the ones beneath it stay
  // open as well.
  if (!t || !t->close.back) return false;
  hide(*t);
  return true;
}

void PopupLayer::handle_tap(Popup& top, GameObject* hit, bool clicked_button) {
  if (rank(top) < 0) return;  // already hidden by what the tap did
  const PopupClose& c = top.close;
  // With a null hit, the container, overlay and button tests are all false, so only tap_anywhere
  // can close the popup.
  const bool in_container = top.container && inside(hit, top.container);
  // The container may be a descendant of the overlay, so a tap inside the container must not count
  // as one on the overlay.
  const bool on_overlay = top.overlay && inside(hit, top.overlay) && !in_container;
  if (c.tap_anywhere || (c.any_button && clicked_button && inside(hit, &top.object())) ||
      (c.overlay && on_overlay) || (c.container && in_container))
    hide(top);
}

// Called from Popup::on_destroy, so that neither list keeps a pointer to a popup that is going
// away.
void PopupLayer::forget(Popup& p) {
  std::erase(visible_, &p);
  std::erase(kept_, &p);
}

}  // namespace engine
