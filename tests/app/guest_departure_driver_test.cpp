// A served guest's payment and departure through the headless driver: after the tutorial, with
// one table and one staff member, a guest is served, drops its apple and churu by the table and
// leaves; the stand's slots are filled by a command and dumped; bad slot commands are refused.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(GuestDepartureDriver, AServedGuestPaysByItsTableAndWalksOutAndTheSlotsAreDumped) {
  ScratchDir dir("guest-departure");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  ASSERT_EQ(run_headless(user + " --until Main --script " + quote(dir.file("first.txt"))).status, 0);
  const std::string hire =
      "staff_set massage 0 Staff_Massage_type=1 Staff_Massage_stat=0 Staff_Massage_lv=1 Staff_Massage_get=1 "
      "Staff_Massage_inven=0\n";
  dir.write("s.txt", "wait 1\nhide UI-Popup_Attendance\nguests-leave\ncheat massage-skills\nmassage buy 0\n" + hire +
                         "slot 0 104 2\nslot 1 105 0\nspawn-guest\nwait 15\ntap-guest 0\nwait 120\ndump " +
                         dir.file("after.json") + "\nslot 6 104 1\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("'6' is not a stand slot"), std::string::npos) << r.output;

  const auto after = testsupport::read_json(dir.file("after.json"));
  const auto& drops = after["drops"];
  ASSERT_GE(drops.size(), 2u) << after["drops"];
  EXPECT_EQ(drops[0]["kind"], "apple");
  EXPECT_EQ(drops[0]["seat"], "table 0");
  EXPECT_GT(drops[0]["value"].get<int>(), 0);
  EXPECT_EQ(drops[1]["kind"], "churu");
  EXPECT_EQ(drops[1]["value"], 1);
  EXPECT_EQ(drops[0]["landing"].size(), 2u);

  ASSERT_GE(after["departures"].size(), 1u);
  const auto& d = after["departures"][0];
  EXPECT_EQ(d["guest"], "Guest_0") << d;
  EXPECT_EQ(d["how"], "massage");
  EXPECT_EQ(d["gone"], true);
  ASSERT_GE(d["walks"].size(), 2u);
  const std::string first = d["walks"][0];
  EXPECT_TRUE(first.starts_with("List_TableOutPath_01[") || first == "List_TableToSalestand_Path[0]") << first;

  const auto& slots = after["salestand_slots"];
  ASSERT_EQ(slots.size(), 6u);
  EXPECT_EQ(slots[0]["Salestand_Item_Index"], 104);
  EXPECT_EQ(slots[0]["Salestand_Item_Value"], 2);
  EXPECT_EQ(slots[1]["Salestand_Item_Index"], -1) << "no wigs is an empty slot";
}

}  // namespace
