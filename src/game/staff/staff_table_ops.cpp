// The staff tables' own operations: the start-up slot re-pairing and the hired counts.
#include <algorithm>

#include "game/staff/json_staff_business.h"
#include "game/staff/json_staff_hair.h"
#include "game/staff/json_staff_massage.h"

namespace pawspa {
namespace {

// Slot row k belongs to staff row k; only hired rows write their number back.
template <class Rows, class Slots, class Get, class Inven, class SlotIndex>
void re_pair(const Rows& rows, Slots& slots, Get get, Inven inven, SlotIndex slot_index) {
  // The two lists may differ in length. With 20 rows and 6 slots only the first 6 pairs are
  // visited, which keeps both indexes in range.
  const std::size_t n = std::min(rows.size(), slots.size());
  for (std::size_t k = 0; k < n; ++k) {
    // If row 2 is hired with inven 5, slot 2 gets 5. A slot whose row is not hired keeps the value
    // it had.
    if (rows[k].*get == 1) slots[k].*slot_index = rows[k].*inven;
  }
}

template <class Rows, class Field>
std::int32_t count_equal(const Rows& rows, Field field, std::int32_t value) {
  // count_if yields a signed difference type, hence the cast to the 32-bit result; an empty list
  // gives 0.
  return static_cast<std::int32_t>(std::count_if(rows.begin(), rows.end(), [&](const auto& r) { return r.*field == value; }));
}

}  // namespace

// Reads the staff table and changes the slots passed in, then saves them even when no value
// changed.
void Json_Staff_Massage::Compare_Inven(Json_Staff_Massage_Inven& slots) const {
  re_pair(List_Massage_Staff, slots.List_Massage_Inven, &Data_Staff_Massage::Staff_Massage_get,
          &Data_Staff_Massage::Staff_Massage_inven, &Data_Massage_Inven::Staff_Massage_inven_index);
  slots.Save_Json_Massage_Inven();
}

void Json_Staff_Hair::Compare_Inven(Json_Staff_Hair_Inven& slots) const {
  re_pair(List_Staff_Hair, slots.List_Hair_Inven, &Data_Staff_Hair::Staff_Hair_get, &Data_Staff_Hair::Staff_Hair_inven,
          &Data_Hair_Inven::Staff_Hair_inven_index);
  slots.Save_Json_Hair_Inven();
}

std::int32_t Json_Staff_Massage::Count_Staff_Massage() const {
  return count_equal(List_Massage_Staff, &Data_Staff_Massage::Staff_Massage_get, 1);
}
std::int32_t Json_Staff_Hair::Count_Staff_Hair() const {
  return count_equal(List_Staff_Hair, &Data_Staff_Hair::Staff_Hair_get, 1);
}
std::int32_t Json_Staff_Business::Count_Dictionary_Business() const {
  // Hired business staff carry 2 in get, not 1 as in the other two tables;
  // StaffTimeManager::Advance tests for the same value.
  return count_equal(List_Business_Staff, &Data_Staff_Business::Staff_Business_get, 2);
}

}  // namespace pawspa
