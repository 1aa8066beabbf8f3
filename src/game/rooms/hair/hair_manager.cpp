#include "game/rooms/hair/hair_manager.h"

#include "game/save/json_manager.h"
#include "game/save/saved_tables.h"

namespace pawspa {

void HairManager::Hair_Object_Equip(std::string_view object_type, int object_num) {
  trace_call(world(), "HairManager.Hair_Object_Equip(" + std::string(object_type) + "," + std::to_string(object_num) + ")");
  auto* jm = JsonManager::instance(world());
  if (auto* t = jm ? jm->tables() : nullptr) t->hair_object.Json_Equip(object_type, object_num);
}

}  // namespace pawspa
