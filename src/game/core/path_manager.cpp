/*
 * Turns a list name and an index into a drawn path. An unknown name or an index outside the list,
 * negative ones included, gives nullptr, which callers must expect.
 */
#include "game/core/path_manager.h"

#include "game/guests/data_path.h"

namespace pawspa {

Data_Path* PathManager::path(std::string_view list, int entry) const {
  const std::vector<Data_Path*>* paths = nullptr;
  if (list == "List_Special_Path_Humanbird") paths = &List_Special_Path_Humanbird;
  else if (list == "List_Special_Door_Exit") paths = &List_Special_Door_Exit;
  else if (list == "List_Special_Path_Spaceship") paths = &List_Special_Path_Spaceship;
  if (!paths || entry < 0 || entry >= static_cast<int>(paths->size())) return nullptr;
  return (*paths)[static_cast<std::size_t>(entry)];
}

}  // namespace pawspa
