#pragma once
// GuestRowRef: a guest kind's row as a guest holds it. A reload of the guest kinds table (the
// developer data reset, a cloud restore) replaces every row, so a guest never keeps the row
// itself: it keeps the kind's `index` and finds the live row with that index at each use. After
// a reload it reaches the new row of its kind; a kind no longer shipped gives none.
#include <cstdint>

#include "game/core/guest_rows.h"

namespace engine {
class World;
}

namespace pawspa {

class GuestRowRef {
 public:
  GuestRowRef() = default;
  // Refers to `row`'s kind in `world`'s guest kinds table.
  GuestRowRef(engine::World& world, const Data_Guest& row) : world_(&world), index_(row.index) {}

  // The first live row with the kind's index, or nullptr (none held, or the kind is gone).
  Data_Guest* get() const;
  Data_Guest* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool held() const { return world_ != nullptr; }
  std::int32_t index() const { return index_; }
  void reset() { world_ = nullptr; }

 private:
  engine::World* world_ = nullptr;
  std::int32_t index_ = 0;
};

}  // namespace pawspa
