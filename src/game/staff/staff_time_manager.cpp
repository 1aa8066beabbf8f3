/*
 * Runs the business staff's upgrade timers: Initialize_Time borrows the table's list and switches
 * the timers on, and each fixed step then passes that list to Advance.
 */
#include "game/staff/staff_time_manager.h"

#include "game/staff/calcuration_business_staff.h"
#include "game/staff/staff_window_helpers.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

void StaffTimeManager::Initialize_Time() {
  auto* t = staff_ui::tables(world());
  List_Staff_Business = t ? &t->staff_business.List_Business_Staff : nullptr;
  TimeOn = true;
}

void StaffTimeManager::Advance(std::vector<Data_Staff_Business>& rows, double dt) {
  for (auto& r : rows) {
    if (r.Staff_Business_get != 2) continue;
    // With an upgrade time of 60 and steps of 0.5, a timer at exactly 60 still gains a step and
    // rests at 60.5.
    if (r.Staff_Business_time <= CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(r.index, r.Staff_Business_lv))
      r.Staff_Business_time += dt;
  }
}

void StaffTimeManager::fixed_update(double dt) {
  if (TimeOn && List_Staff_Business) Advance(*List_Staff_Business, dt);
}

}  // namespace pawspa
