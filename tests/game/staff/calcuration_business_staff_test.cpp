// Business staff formulas against the telling values of the five business staff.
#include <gtest/gtest.h>

#include "game/staff/calcuration_business_staff.h"

namespace pawspa {
namespace {

using C = CalcurationBusinessStaff;

// Levels 1 and 20 are the two ends of the range, so a wrong base or a wrong growth per level shows
// at one of them.
TEST(CalcurationBusinessStaff, TellingValuesAtLevelsOneAndTwenty) {
  struct Case {
    int i;
    double work1, work20, rest1, rest20;
    int honor1, honor20;
    double upgrade_time1;
    int upgrade_price1;
  };
  const Case cases[] = {
      {10, 30, 220, 175, 80, 3, 60, 600, 1500},      {11, 30, 125, 175, 80, 5, 100, 1800, 3000},
      {12, 40, 325, 350, 65, 8, 141, 3000, 12000},   {13, 60, 250, 300, 110, 12, 164, 4500, 27000},
      {14, 30, 125, 175, 80, 13, 203, 6000, 40000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.i);
    EXPECT_EQ(C::CalcurationBusinessWorkTime(c.i, 1), c.work1);
    EXPECT_EQ(C::CalcurationBusinessWorkTime(c.i, 20), c.work20);
    EXPECT_EQ(C::CalcurationBusinessRestTime(c.i, 1), c.rest1);
    EXPECT_EQ(C::CalcurationBusinessRestTime(c.i, 20), c.rest20);
    EXPECT_EQ(C::CalcurationBusinessHonor(c.i, 1), c.honor1);
    EXPECT_EQ(C::CalcurationBusinessHonor(c.i, 20), c.honor20);
    EXPECT_EQ(C::CalcurationBusinessUpgradeTime(c.i, 1), c.upgrade_time1);
    EXPECT_EQ(C::CalcurationBusinessUpgradePrice(c.i, 1), c.upgrade_price1);
    // One rule for every upgrade price: base + 3000 (i - 9) lv (lv - 1).
    EXPECT_EQ(C::CalcurationBusinessUpgradePrice(c.i, 7) - c.upgrade_price1, 3000 * (c.i - 9) * 7 * 6);
  }
}

TEST(CalcurationBusinessStaff, IndexOutsideTheStaffTakesTheLastColumn) {
  // 9 and 15 lie directly outside the valid 10 to 14, and -1 is far below; they must agree with
  // one another.
  for (int i : {9, 15, -1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(C::CalcurationBusinessWorkTime(i, 3), 40);
    EXPECT_EQ(C::CalcurationBusinessRestTime(i, 3), 165);
    EXPECT_EQ(C::CalcurationBusinessHonor(i, 3), 9);
    EXPECT_EQ(C::CalcurationBusinessUpgradeTime(i, 3), 3 * (400 + 600));
    // The growth factor is fixed here and does not follow i - 9, which would be 0 for index 9. At
    // level 3 the price is 1500 + 3000 * 3 * 2 = 19500.
    EXPECT_EQ(C::CalcurationBusinessUpgradePrice(i, 3), 1500 + 3000 * 6);
  }
}

TEST(CalcurationBusinessStaff, LevelOnlyFormulas) {
  EXPECT_EQ(C::CalcurationBusinessPromoteTime(1), 120);
  // Four seconds less per level: 120 - 4 * 19 = 44.
  EXPECT_EQ(C::CalcurationBusinessPromoteTime(20), 44);
  EXPECT_EQ(C::CalcurationBusinessCraftMaximum(1), 3);
  EXPECT_EQ(C::CalcurationBusinessMultipleCraft(0), 1);
  EXPECT_EQ(C::CalcurationBusinessMultipleCraft(4), 1);  // integer division
  EXPECT_EQ(C::CalcurationBusinessMultipleCraft(5), 2);
  EXPECT_EQ(C::CalcurationBusinessMultipleCraft(9), 2);
  // The count is 1 + lv / 5, so it steps up at multiples of five: 1 + 20 / 5 = 5.
  EXPECT_EQ(C::CalcurationBusinessMultipleCraft(20), 5);
}

}  // namespace
}  // namespace pawspa
