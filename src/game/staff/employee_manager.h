#pragma once
// EmployeeManager: the hiring service. It draws a candidate for the first free massage or hair
// staff row (after the hire window took the price), redraws it for a watched repick ad, and at
// the pick writes it into the staff table, fills the slot, unlocks the look's collection-book
// page and counts the hire for the reports and the achievements. A paid candidate is kept on
// disk from the draw to the pick ("Pending_Hire.json", in the payment's batch and the pick's),
// so a stop in between loses neither the churu nor the candidate: the next start picks it.
#include <string>

#include "engine/core/world.h"
#include "game/staff/staff_rows.h"

namespace pawspa {

class SavedTables;

class EmployeeManager final : public engine::Singleton<EmployeeManager> {
 public:
  static constexpr int kAchievementStaffHired = 6;
  static constexpr int kReportTenStaff = 14;
  static constexpr int kReportTwins = 27;
  static constexpr std::size_t kTwinsBookRow = 11;
  static constexpr int kTutorialLook = 7;  // the hire chapter's fixed first massage candidate
  static constexpr int kTutorialKind = 0;

  pawspa::Data_Staff_Massage Employee_Data_Massage;
  pawspa::Data_Staff_Hair Employee_Data_Hair;
  std::string staff_class;
  int inven_num = 0;
  // The slot rows being filled (rows of the slot tables); null when none.
  pawspa::Data_Massage_Inven* Data_Massage_Inven = nullptr;
  pawspa::Data_Hair_Inven* Data_Hair_Inven = nullptr;
  // A paid candidate not yet picked (between the draw and the pick).
  bool pending = false;

  void Employee_Staff_Massage(const std::string& Class, int inven, pawspa::Data_Massage_Inven* inven_massage);
  void Employee_Staff_Hair(const std::string& Class, int inven, pawspa::Data_Hair_Inven* inven_hair);
  void EmployeeData_Staff_Massage();
  void EmployeeData_Staff_Hair();
  void Pick_Employee();
  void Pick_Staff_Massage();
  void Pick_Staff_Hair();
  void Repick_Employee();
  void GetReport_StaffCount_10();
  void GetReport_Staff_Arariyo_Twin();
  void TutorialSkip_Employee();

  // True once row 0 of the hire chapter is marked done.
  bool hire_chapter_done();

  // The paid candidate onto the disk (after each draw), and off it (at the pick).
  void Keep_Pending();
  void Drop_Pending();
  // A candidate paid before the game stopped is picked as the quit would have picked it.
  void Settle_Pending();

 private:
  SavedTables* tables();
  void store_massage();
  void store_hair();
};

}  // namespace pawspa
