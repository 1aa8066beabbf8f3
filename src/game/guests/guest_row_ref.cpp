/*
 * Finds a guest kind's live row by a linear search on its index at each call, so callers must
 * allow for nullptr.
 */
#include "game/guests/guest_row_ref.h"

#include <algorithm>

#include "game/core/boot_layer.h"

namespace pawspa {

Data_Guest* GuestRowRef::get() const {
  if (!world_) return nullptr;
  auto& rows = boot_layer(*world_).List_Guest_Normal();
  const auto it = std::find_if(rows.begin(), rows.end(), [this](const Data_Guest& r) { return r.index == index_; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace pawspa
