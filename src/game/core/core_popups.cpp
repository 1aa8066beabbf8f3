#include "game/core/core_popups.h"

#include <string>

#include "engine/popup.h"
#include "game/boot/boot_popups.h"

namespace pawspa {

bool show_core_popup(engine::World& world, std::string_view name) {
  auto& layer = engine::popups(world);
  if (layer.exists(name)) return layer.show(name) != nullptr;
  return show_popup(world, std::string(name));
}

bool is_core_popup_visible(engine::World& world, std::string_view name) {
  return engine::popups(world).is_visible(name) || popup_visible(world, std::string(name));
}

bool any_popup_visible(engine::World& world) {
  return engine::popups(world).any_visible() || !visible_popups(world).empty();
}

}  // namespace pawspa
