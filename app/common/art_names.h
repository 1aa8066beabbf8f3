#pragma once
// Every art name the game asks for: the sprites, sprite sets and animation clips that the designs
// name, that the asset preload loads by path, and that the running world shows, and the sound
// clips of the shipped clip list. A PNG (or a sprite sheet) under data/ with one of these names
// replaces the window's drawn look; a WAV or OGG file under data/ or data/Sound/ gives a clip its
// sound.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace app {

struct ArtName {
  std::string kind;  // "sprite", "sprite_set", "controller", "clip" or "sound"
  std::string name;
  bool present = false;  // a file for it is in the data folder
  friend auto operator<=>(const ArtName&, const ArtName&) = default;
};

// Sorted by kind, then name, each once.
std::vector<ArtName> art_names(engine::World& world);

}  // namespace app
