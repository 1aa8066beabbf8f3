#pragma once
// StaffTimeManager: the business staff's upgrade timers. Every fixed step, while `TimeOn`, each
// hired business row whose timer is at most the upgrade time of its level gains the step's
// time, so a timer stops less than one step above it. The rows are the table's own; the
// game-wide save stores them.
#include <vector>

#include "engine/core/world.h"
#include "game/staff/staff_rows.h"

namespace pawspa {

class StaffTimeManager final : public engine::Singleton<StaffTimeManager> {
 public:
  bool TimeOn = false;
  // The very list of Json_Staff_Business.List_Business_Staff (null before Initialize_Time).
  std::vector<Data_Staff_Business>* List_Staff_Business = nullptr;

  void Initialize_Time();
  // One step of the timers (the fixed step's work).
  static void Advance(std::vector<Data_Staff_Business>& rows, double dt);

 protected:
  void fixed_update(double dt) override;
};

}  // namespace pawspa
