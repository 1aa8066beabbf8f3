#pragma once
// Headless driver hooks of the texts: the script commands "language ID" (switch the UI language
// at once), "text KEY" (log the key's text in the current language) and "text-change" (the
// restart after a language change saves the tables).
#include "engine/core/world.h"

namespace pawspa {

void register_text_commands(engine::World& world);

}  // namespace pawspa
