// A served guest's payment and departure through the headless driver: after the tutorial, with
// one table and one staff member, a guest is served, drops its apple and churu by the table and
// leaves; the stand's slots are filled by a command and dumped; bad slot commands are refused; a
// cancelled guest is angry until the door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A cancelled guest: its angry mark shows 0.3 s after the cancel and stays up along the out walk;
// at the door it is gone, and the guest goes back to the pool having paid nothing.
TEST(GuestDepartureDriver, ACancelledGuestIsAngryFromAFewTenthsOnUntilTheDoor) {
  ScratchDir dir("guest-cancel");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  ASSERT_EQ(run_headless(user + " --until Main --script " + quote(dir.file("first.txt"))).status, 0);
  std::string s =
      "wait 1\nhide UI-Popup_Attendance\nguests-leave\ncheat massage-skills\nmassage buy 0\nspawn-guest\nwait 15\n" +
      std::string("dump ") + dir.file("seated.json") + "\nmassage cancel 0\n";
  // Dumps at these times after the cancel, then every half second for 20 s.
  std::vector<double> times = {0.05, 0.25, 0.35, 0.5, 1.0, 1.25};
  for (double t = 1.5; t <= 21; t += 0.5) times.push_back(t);
  double now = 0;
  for (std::size_t i = 0; i < times.size(); ++i) {
    s += "wait " + std::to_string(times[i] - now) + "\ndump " + dir.file("c" + std::to_string(i) + ".json") + "\n";
    now = times[i];
  }
  dir.write("s.txt", s + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  const auto seated = testsupport::read_json(dir.file("seated.json"))["guests"]["pool"][0];
  ASSERT_EQ(seated["seat"], "table 0") << seated;
  EXPECT_EQ(seated["angry"], false);
  bool at_door = false, gone = false;
  for (std::size_t i = 0; i < times.size(); ++i) {
    const auto g = testsupport::read_json(dir.file("c" + std::to_string(i) + ".json"))["guests"]["pool"][0];
    const std::string walk = g["walk"].is_string() ? g["walk"].get<std::string>() : "";
    const bool door = walk.starts_with("List_Table_Exit_Path");
    at_door = at_door || (door && g["on"] == true);
    gone = gone || g["on"] == false;
    const bool angry = times[i] >= 0.3 && !door && !at_door && g["on"] == true;
    EXPECT_EQ(g["angry"], angry) << "at " << times[i] << " s: " << g;
  }
  EXPECT_TRUE(at_door) << "the guest walked through the door";
  EXPECT_TRUE(gone) << "and went back to the pool";
  const auto last = testsupport::read_json(dir.file("c" + std::to_string(times.size() - 1) + ".json"));
  ASSERT_EQ(last["departures"].size(), 1u) << last["departures"];
  EXPECT_EQ(last["departures"][0]["how"], "cancel");
  EXPECT_TRUE(last["drops"].empty()) << "a cancelled guest pays nothing";
}

}  // namespace
