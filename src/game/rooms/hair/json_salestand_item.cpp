/*
 * Empties saved stand slots that name a wig but hold none, then writes the table once however many
 * slots were changed.
 */
#include "game/rooms/hair/json_salestand_item.h"

namespace pawspa {

void Json_Salestand_Item::after_merge(Data_Salestand& row) {
  // A slot (103, 0) goes on to be emptied; (103, 2) and (-1, 0) stay as they are.
  if (row.Salestand_Item_Index == -1 || row.Salestand_Item_Value > 0) return;
  log("stand slot " + std::to_string(row.index) + " was saved as (" + std::to_string(row.Salestand_Item_Index) + ", " +
      std::to_string(row.Salestand_Item_Value) + "); read as empty");
  row.Salestand_Item_Index = -1;
  row.Salestand_Item_Value = 0;
  mended_ = true;
}

void Json_Salestand_Item::save_if_mended() {
  if (!mended_) return;
  // Cleared before saving, so a later load with nothing to mend writes nothing.
  mended_ = false;
  Save_Json_Salestand_Item();
}

}  // namespace pawspa
