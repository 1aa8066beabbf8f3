#pragma once
// The seam to the developer tools (the cheat menu, the test panels, the water park). They live
// in their own library, linked only into the developer flavour of the programs, which provides
// them to the world at start; the game asks for them here and, in the ordinary flavour, finds
// none: no room 3, no developer button, no pass phrase.
#include <string>

#include "engine/core/world.h"

namespace pawspa {

class DeveloperTools {
 public:
  virtual ~DeveloperTools() = default;
  // Builds the developer objects into the main scene, after its rooms, HUD and camera.
  virtual void build_main_scene(engine::World& world) = 0;
  // The options window's developer button.
  virtual void open_menu(engine::World& world) = 0;
  // Whether a text typed in the code entry is the developer pass phrase.
  virtual bool is_pass_phrase(const engine::World& world, const std::string& text) const = 0;
};

// The world's developer tools, or null in the ordinary flavour.
inline DeveloperTools* developer_tools(const engine::World& world) { return world.service<DeveloperTools>(); }

}  // namespace pawspa
