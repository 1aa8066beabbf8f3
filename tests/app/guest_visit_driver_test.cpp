// A guest's visit through the headless driver: after the tutorial, with one table and one massage
// staff member, a promoted guest walks in and lies down, a tap starts its massage, a second guest
// reserves while the only staff member works, and bad guest numbers are refused.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const nlohmann::json* pool_entry(const nlohmann::json& dump, int position) {
  for (const auto& g : dump["guests"]["pool"])
    if (g["position"] == position) return &g;
  return nullptr;
}

TEST(GuestVisitDriver, AGuestWalksInLiesDownIsServedOnATapAndTheNextReserves) {
  ScratchDir dir("guest-visit");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  const std::string hire =
      "staff_set massage 0 Staff_Massage_type=1 Staff_Massage_stat=0 Staff_Massage_lv=1 Staff_Massage_get=1 "
      "Staff_Massage_inven=0\n";
  // Every guest already in play leaves first, so the pool's first guest is the one spawned. The
  // second walks in 2 s behind it, so it asks while the first is still being served.
  dir.write("s.txt", "wait 1\nhide UI-Popup_Attendance\nguests-leave\ncheat massage-skills\nmassage buy 0\nmassage buy 1\n" + hire + "spawn-guest 2\ndump " +
                         dir.file("walking.json") + "\nwait 2\nspawn-guest\nwait 15\ndump " + dir.file("seated.json") +
                         "\ntap-guest 0\nwait 0.5\ndump " + dir.file("served.json") +
                         "\nauto-serve 1\ndump " + dir.file("reserved.json") +
                         "\ntap-guest 49\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("guest 49 is not in play"), std::string::npos) << r.output;

  const auto walking = testsupport::read_json(dir.file("walking.json"));
  const auto* w = pool_entry(walking, 0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ((*w)["walk"], "List_Shop_Enter_Path[0]") << *w;
  EXPECT_EQ((*w)["tap"], false);
  EXPECT_EQ((*w)["marker"], true);
  EXPECT_EQ((*w)["sorting"][0], "Room_Waiting");

  const auto seated = testsupport::read_json(dir.file("seated.json"));
  const auto* s = pool_entry(seated, 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ((*s)["GS"], 3) << *s;
  EXPECT_EQ((*s)["seat"], "table 0");
  EXPECT_EQ((*s)["tap"], true);
  EXPECT_EQ((*s)["marker"], false);
  EXPECT_EQ((*s)["walk"], nullptr);

  const auto served = testsupport::read_json(dir.file("served.json"));
  EXPECT_EQ((*pool_entry(served, 0))["GS"], 5) << *pool_entry(served, 0);
  EXPECT_EQ((*pool_entry(served, 0))["staff"], 0);
  EXPECT_EQ(served["massage_room"]["tables"][0]["state"], "working");

  const auto reserved = testsupport::read_json(dir.file("reserved.json"));
  const auto* second = pool_entry(reserved, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ((*second)["seat"], "table 1") << *second;
  EXPECT_EQ((*second)["GS"], 4);
  EXPECT_EQ((*second)["tap"], false);
  EXPECT_EQ(reserved["reservations"]["massage"], nlohmann::json::array({"Guest_1"}));
  EXPECT_EQ(reserved["reservations"]["hair"], nlohmann::json::array());
}

}  // namespace
