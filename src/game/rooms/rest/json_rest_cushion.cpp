/*
 * Puts staff rows back to work state 0 with no time left, and answers whether a cushion is in use.
 */
#include "game/rooms/rest/json_rest_cushion.h"

#include "game/staff/json_staff_hair.h"
#include "game/staff/json_staff_massage.h"

namespace pawspa {

void Json_Rest_Cushion::Check_RestStaff(Json_Staff_Massage& massage, Json_Staff_Hair& hair) const {
  // Applies whatever state the row was in; its tiredness stays.
  for (auto& r : massage.List_Massage_Staff) {
    r.Staff_Massage_work = 0;
    r.Staff_Massage_time = 0.0;
  }
  for (auto& r : hair.List_Staff_Hair) {
    r.Staff_Hair_work = 0;
    r.Staff_Hair_time = 0.0;
  }
}

int Json_Rest_Cushion::Check_GuideRest() const {
  for (const auto& r : List_Cushions)
    if (r.Cushion_using == 1) return 1;
  return 0;
}

}  // namespace pawspa
