#include "game/rooms/facility/json_massage_object.h"

#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"

namespace pawspa {

void Json_MassageObject::Cheat_GetAll(MassageManager& room) {
  for (std::size_t i = 0; i < kLists.size(); ++i) {
    for (Data_MassageObject& row : this->*kLists[i]) row.Massage_get = 1;
    if (kKeys[i] == "Massage_Counter") {
      // The second to the sixth table; the first is left as it is.
      for (int k = 1; k < MassageManager::kTables; ++k) {
        auto* t = room.table(k);
        if (t && !t->isEnable) t->Buy_Table();
      }
    }
    room.Massage_Object_Equip(kKeys[i], 0);
  }
  Save_Json_MassageObject();
}

}  // namespace pawspa
