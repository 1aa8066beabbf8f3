#pragma once
// The developer flavour's start: its settings (data/developer/settings.json, under whatever the
// data and user folders and the command line already set), its design kinds, windows and driver
// commands, and the DeveloperTools the game asks for (game/core/developer_tools.h).
#include "engine/core/world.h"

namespace pawspa {

inline constexpr const char* kDeveloperSettingsFile = "developer/settings.json";
inline constexpr const char* kPassPhraseKey = "developer_pass_phrase";
// The developer windows' designs (the popups of the menu and of the test panels).
inline constexpr const char* kDeveloperDesigns = "developer/designs/popups";

void install_developer_tools(engine::World& world);

}  // namespace pawspa
