#pragma once
// Fills the whole-game copy from the live tables, list by list, row by row: each record is the one
// the table's save file would hold, written by the saved-table layer's own writers; the lists of
// the tutorial, the special stories and the three facility tables follow the copy's own list
// order, not their save files'.
#include "game/save/save_cloud_data.h"

namespace pawspa {

class SavedTables;

void Fill_CloudData(SaveCloudData& copy, const SavedTables& tables);

}  // namespace pawspa
