/*
 * Forwards the three calls to the world's popup layer; a show counts as done when the layer hands
 * back a popup.
 */
#include "game/core/core_popups.h"

#include "engine/ui/popup.h"

namespace pawspa {

bool show_core_popup(engine::World& world, std::string_view name) { return engine::popups(world).show(name) != nullptr; }

bool is_core_popup_visible(engine::World& world, std::string_view name) {
  return engine::popups(world).is_visible(name);
}

bool any_popup_visible(engine::World& world) { return engine::popups(world).any_visible(); }

}  // namespace pawspa
