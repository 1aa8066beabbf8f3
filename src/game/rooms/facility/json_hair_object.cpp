/*
 * Carries out the developer grant, walking kLists and kKeys in step so that one position means the
 * same category in both. It sets the owned flags on the table's rows itself and leaves equipping
 * and buying to the HairManager.
 */
#include "game/rooms/facility/json_hair_object.h"

#include <algorithm>

#include "game/progression/json_tutorial.h"
#include "game/rooms/hair/hair_manager.h"

namespace pawspa {

namespace {

// Positions in kLists and kKeys: 0 is Hair_SaleStand, 4 is HairChair_04. Reordering those arrays
// means changing these too.
constexpr std::size_t kSaleStand = 0;
constexpr std::size_t kLastChair = 4;
constexpr std::size_t kChairs = 4;

// The scene's chairs by id when the salon's list is still empty.
void find_chairs(HairManager& room) {
  if (!room.List_Hair_Chair.empty()) return;
  room.List_Hair_Chair = room.world().find_components<Data_Hair_Chair>(true);
  std::sort(room.List_Hair_Chair.begin(), room.List_Hair_Chair.end(),
            [](const Data_Hair_Chair* a, const Data_Hair_Chair* b) { return a->id < b->id; });
}

}  // namespace

void Json_Hair_Object::Cheat_GetAll(HairManager& room) {
  engine::World& w = room.world();
  Json_Tutorial::Complete_Tutorial_Salestand_Complete(w);
  Json_Tutorial::Complete_Tutorial_Craft_Wig(w);
  Json_Tutorial::Complete_Tutorial_Sale_Wig(w);
  find_chairs(room);
  for (std::size_t i = 0; i < kLists.size(); ++i) {
    for (Data_HairObject& row : this->*kLists[i]) row.Hair_get = 1;
    room.Hair_Object_Equip(kKeys[i], 0);
    if (i == kSaleStand) room.Buy_Salestand();
    // At position 4 the rows of HairChair_01 to HairChair_04 are all owned, so the chairs are
    // bought together here.
    if (i == kLastChair) {
      for (std::size_t k = 0; k < kChairs && k < room.List_Hair_Chair.size(); ++k) {
        Data_Hair_Chair* chair = room.List_Hair_Chair[k];
        if (chair && !chair->isEnable) chair->Buy_Chair();
      }
    }
  }
  Save_Json_HairObject();
}

}  // namespace pawspa
