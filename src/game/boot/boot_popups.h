#pragma once
// The start-up road's access to the named popup layer: popups by name, built from their designs
// ("designs/popups/UI-Popup_GDPR"), and the component kinds those designs name. A start-up popup
// whose design is not shipped is built in code (its window and buttons, without a layout), so the
// road can always ask for a connection, for consent or for a new login attempt.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace pawspa {

// The popup shown when no saved table opens: quit, or a new game with the old files moved aside.
inline constexpr const char* kSaveUnopenedPopup = "UI-Popup_SaveUnopened";

// Shows a popup by name; false when there is neither a design nor a built-in form of that name.
bool show_popup(engine::World& world, const std::string& name);
void hide_popup(engine::World& world, const std::string& name);
bool popup_visible(engine::World& world, const std::string& name);
// The visible popups in the order they were shown.
std::vector<std::string> visible_popups(engine::World& world);
// Clicks the button at "Popup/Button" of a visible popup; false when there is none.
bool press_popup_button(engine::World& world, const std::string& path);

// Makes the start-up popups' windows, the text components and the options record ("Json_OptionData")
// known to designs.
void register_boot_components(engine::World& world);

}  // namespace pawspa
