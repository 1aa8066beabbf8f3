#include "game/boot/boot_popups.h"

#include <algorithm>

namespace pawspa {

namespace {

// The order in which popups were shown, kept on the world's popup list object.
class PopupOrder final : public engine::Component {
 public:
  std::vector<std::string> shown;
};

PopupOrder& order(engine::World& w) {
  if (auto* o = w.find_object("BootPopupOrder"))
    if (auto* c = o->get_component<PopupOrder>()) return *c;
  auto& obj = w.create_object("BootPopupOrder");
  obj.keep_across_scenes();
  return obj.add_component<PopupOrder>();
}

BootPopup* find_popup(const engine::World& w, const std::string& name) {
  engine::GameObject* o = w.find_object(name);
  if (!o || o->destroyed()) return nullptr;
  return o->get_component<BootPopup>();
}

}  // namespace

engine::GameObject& make_popup(engine::World& world, const std::string& name,
                               const std::vector<std::string>& label_keys) {
  auto& popup = world.create_object(name);
  popup.add_component<BootPopup>(name);
  for (const auto& key : label_keys) world.create_object("Text_" + key, &popup).add_component<BootLabel>(key);
  popup.set_active(false);
  return popup;
}

void add_button(engine::GameObject& popup, const std::string& name, std::function<void()> on_click) {
  popup.world().create_object(name, &popup).add_component<BootButton>(std::move(on_click));
}

bool show_popup(engine::World& world, const std::string& name) {
  BootPopup* p = find_popup(world, name);
  if (!p) {
    world.log().debug("no popup named " + name + " in this scene");
    return false;
  }
  auto& shown = order(world).shown;
  std::erase(shown, name);
  shown.push_back(name);
  p->object().set_active(true);
  return true;
}

void hide_popup(engine::World& world, const std::string& name) {
  if (BootPopup* p = find_popup(world, name)) p->object().set_active(false);
  std::erase(order(world).shown, name);
}

bool popup_visible(const engine::World& world, const std::string& name) {
  BootPopup* p = find_popup(world, name);
  return p && p->object().active_self();
}

std::vector<std::string> visible_popups(const engine::World& world) {
  std::vector<std::string> out;
  engine::GameObject* o = world.find_object("BootPopupOrder");
  PopupOrder* ord = o ? o->get_component<PopupOrder>() : nullptr;
  if (!ord) return out;
  for (const auto& name : ord->shown)
    if (popup_visible(world, name)) out.push_back(name);
  return out;
}

bool press_popup_button(engine::World& world, const std::string& path) {
  const auto slash = path.find('/');
  if (slash == std::string::npos || !popup_visible(world, path.substr(0, slash))) return false;
  engine::GameObject* b = world.find_object(path);
  BootButton* button = b ? b->get_component<BootButton>() : nullptr;
  if (!button) return false;
  button->click();
  return true;
}

}  // namespace pawspa
