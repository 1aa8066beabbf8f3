#pragma once
// PathManager: the walking paths drawn in the room scene, in named lists of path objects (each
// carries its drawn points in a Data_Path). The lists are filled from the scene's design; a list
// the scene has not drawn yet is empty, and a walk along a missing path ends at once (logged).
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace pawspa {

class Data_Path;

class PathManager final : public engine::Singleton<PathManager> {
 public:
  std::vector<Data_Path*> List_Special_Path_Humanbird;  // 0 the promoter's arrival, 1 the common way out
  std::vector<Data_Path*> List_Special_Door_Exit;       // 0 out through the door
  std::vector<Data_Path*> List_Special_Path_Spaceship;  // the UFO: 0 arrival, 1 departure, 2 recall

  // Entry `entry` of the list named `list`, or nullptr.
  Data_Path* path(std::string_view list, int entry) const;
};

}  // namespace pawspa
