/*
 * Marks the variants of all eight rest room categories as owned, equips position 0 of each through
 * the room, buys the cushions not yet enabled, then saves the table.
 */
#include "game/rooms/facility/json_rest_object.h"

#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/rest/rest_manager.h"

namespace pawspa {

void Json_Rest_Object::Cheat_GetAll(RestManager& room) {
  // kKeys and kLists share one order, so the key's position finds its list; an unknown key changes
  // nothing.
  auto own = [this](std::string_view key) {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
      if (kKeys[i] == key)
        for (Data_RestObject& row : this->*kLists[i]) row.Restroom_get = 1;
  };
  for (std::string_view key : {"Cushion_01", "Cushion_02", "Cushion_03", "Cushion_04"}) {
    own(key);
    room.Restroom_Object_Equip(key, 0);
  }
  for (int k = 0; k < RestManager::kCushions; ++k) {
    auto* c = room.cushion(k);
    if (c && !c->isEnable) c->Buy_Cushion();
  }
  for (std::string_view key : {"Restroom_Snackbar", "Restroom_Bookcase", "Restroom_FaceRug", "Restroom_Rug"}) {
    own(key);
    room.Restroom_Object_Equip(key, 0);
  }
  Save_Json_RestroomObject();
}

}  // namespace pawspa
