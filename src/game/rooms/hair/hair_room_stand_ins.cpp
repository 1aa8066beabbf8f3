/*
 * Notes which wig a visiting guest buys and later finds its table row. Buy_Wig keeps just the
 * wig's index in bought_wig_, so GetData_BuyWig has to be called after it.
 */
#include "game/rooms/hair/hair_room_stand_ins.h"

#include "game/save/json_manager.h"
#include "game/save/saved_tables.h"

namespace pawspa {

void Data_Hair_SaleStand::Buy_Wig() {
  trace_call(world(), "Data_Hair_SaleStand.Buy_Wig");
  // Cleared first, so an empty stand or absent tables cannot leave the previous guest's wig
  // behind.
  bought_wig_ = -1;
  auto* jm = JsonManager::instance(world());
  auto* t = jm ? jm->tables() : nullptr;
  if (!t) return;
  for (const auto& slot : t->salestand_item.List_Salestand_Item) {
    if (slot.Salestand_Item_Index == -1 || slot.Salestand_Item_Value <= 0) continue;
    bought_wig_ = slot.Salestand_Item_Index;
    return;
  }
}

Data_Wig* Data_Hair_SaleStand::GetData_BuyWig() {
  trace_call(world(), "Data_Hair_SaleStand.GetData_BuyWig");
  auto* jm = JsonManager::instance(world());
  auto* t = jm ? jm->tables() : nullptr;
  if (!t || bought_wig_ == -1) return nullptr;
  for (auto& wig : t->hair_wig.List_Hair_Wig)
    if (wig.index == bought_wig_) return &wig;
  return nullptr;
}

}  // namespace pawspa
