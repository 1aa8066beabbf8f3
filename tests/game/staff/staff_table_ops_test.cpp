// The staff tables' own operations on the shipped tables: the start-up slot re-pairing and the
// hired counts.
#include <filesystem>

#include "game/progression/spa_fixture.h"

namespace pawspa::testing {
namespace {

class StaffTableOps : public SpaFixture {};

TEST_F(StaffTableOps, CompareInvenPutsHiredRowsBackIntoTheirSlotsAndAlwaysSaves) {
  auto& staff = tables().staff_massage;
  auto& slots = tables().staff_massage_inven;
  staff.List_Massage_Staff.at(3).Staff_Massage_get = 1;
  staff.List_Massage_Staff.at(3).Staff_Massage_inven = 3;
  slots.List_Massage_Inven.at(3).Staff_Massage_inven_index = -1;
  // An unhired row leaves its slot as it is, whatever the row says.
  staff.List_Massage_Staff.at(5).Staff_Massage_inven = 5;
  slots.List_Massage_Inven.at(5).Staff_Massage_inven_index = 4;
  staff.Compare_Inven(slots);
  EXPECT_EQ(slots.List_Massage_Inven.at(3).Staff_Massage_inven_index, 3);
  EXPECT_EQ(slots.List_Massage_Inven.at(5).Staff_Massage_inven_index, 4);
  EXPECT_EQ(saved("JsonData_11_Staff_Massage_Inven").at(3).at("Staff_Massage_inven_index"), 3);

  // Nothing to change: the file is written all the same.
  std::filesystem::remove(save_file("JsonData_11_Staff_Massage_Inven"));
  staff.Compare_Inven(slots);
  EXPECT_EQ(saved("JsonData_11_Staff_Massage_Inven").at(3).at("Staff_Massage_inven_index"), 3);

  auto& hair = tables().staff_hair;
  hair.List_Staff_Hair.at(0).Staff_Hair_get = 1;
  hair.List_Staff_Hair.at(0).Staff_Hair_inven = 0;
  hair.Compare_Inven(tables().staff_hair_inven);
  EXPECT_EQ(tables().staff_hair_inven.List_Hair_Inven.at(0).Staff_Hair_inven_index, 0);
  EXPECT_EQ(saved("JsonData_12_Staff_Hair_Inven").at(0).at("Staff_Hair_inven_index"), 0);
}

TEST_F(StaffTableOps, CountsTakeOnlyHiredRows) {
  auto& massage = tables().staff_massage.List_Massage_Staff;
  EXPECT_EQ(tables().staff_massage.Count_Staff_Massage(), 0);
  massage.at(0).Staff_Massage_get = 1;
  massage.at(2).Staff_Massage_get = 1;
  EXPECT_EQ(tables().staff_massage.Count_Staff_Massage(), 2);
  tables().staff_hair.List_Staff_Hair.at(7).Staff_Hair_get = 1;
  EXPECT_EQ(tables().staff_hair.Count_Staff_Hair(), 1);
  auto& business = tables().staff_business.List_Business_Staff;
  for (auto& row : business) row.Staff_Business_get = 1;  // can be hired is not hired
  business.at(0).Staff_Business_get = 2;
  EXPECT_EQ(tables().staff_business.Count_Dictionary_Business(), 1);
}

}  // namespace
}  // namespace pawspa::testing
