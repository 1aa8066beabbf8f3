// The hair salon through the headless driver: the closed salon's sign is tapped with enough
// apples and honor and the salon opens; the grant buys the chairs; a hair guest is served on a
// chair, pays and leaves, and the chair is free again.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Two runs share one user folder: the first finishes the tutorial and quits, and the second
// carries on from what it left there. The second script writes four dumps, read below in the order
// they were taken.
TEST(HairDriver, TheSignSellsTheSalonAndAHairGuestIsServedOnABoughtChair) {
  ScratchDir dir("hair-salon");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  ASSERT_EQ(run_headless(user + " --until Main --script " + quote(dir.file("first.txt"))).status, 0);
  const std::string hire =
      "staff_set hair 0 Staff_Hair_type=1 Staff_Hair_stat=0 Staff_Hair_lv=1 Staff_Hair_get=1 Staff_Hair_inven=0\n";
  // Order matters: the currency is granted and the closed dump taken before the sign is tapped,
  // and chairs and staff are in place before the guest spawns. The last wait of 160 s outlasts the
  // longest service accepted below, 120 s, and leaves about 40 s to pay and walk out.
  dir.write("s.txt", "wait 1\nhide UI-Popup_Attendance\nguests-leave\ncurrency honor +300\ncurrency apple +60000\nswipe E\nwait 1\ndump " +
                         dir.file("closed.json") + "\ntap-object MainScene/HairRoom/Hairshop_Buy/Sign\nwait 0.5\ndump " +
                         dir.file("open.json") + "\nreport-result confirm\ncheat hair-objects\n" + hire +
                         "spawn-guest\nwait 15\ntap-guest 0\nwait 0.5\ndump " + dir.file("served.json") +
                         "\nwait 160\ndump " + dir.file("after.json") + "\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  // Plain auto copies the chosen part out of the temporary that read_json returns; a reference
  // would dangle after this statement.
  const auto closed = testsupport::read_json(dir.file("closed.json"))["hair"];
  EXPECT_EQ(closed["UserData_Hair_Open"], 0);
  EXPECT_EQ(closed["closed_shown"], true);
  ASSERT_EQ(closed["chairs"].size(), 4u);
  for (const auto& c : closed["chairs"]) EXPECT_EQ(c["bought"], false) << c;

  const auto open = testsupport::read_json(dir.file("open.json"));
  EXPECT_EQ(open["hair"]["UserData_Hair_Open"], 1);
  EXPECT_EQ(open["hair"]["open_shown"], true);
  EXPECT_EQ(open["hair"]["closed_shown"], false);
  EXPECT_EQ(open["hair"]["field_sign"], true);

  const auto served = testsupport::read_json(dir.file("served.json"))["hair"]["chairs"][0];
  EXPECT_EQ(served["guest"], "Guest_0") << served;
  EXPECT_EQ(served["working"], true) << served;
  const int service = served["service"];
  const double max_time = served["MaxTime"];
  // The script does not fix the guest's service, so both outcomes are accepted: service 0 needs
  // staff member 0 and 5 to 120 s, any other exactly 120 s.
  if (service == 0) {
    EXPECT_EQ(served["staff"], 0) << "a cut by the hired staff member";
    EXPECT_GE(max_time, 5.0);
    EXPECT_LE(max_time, 120.0);
  } else {
    EXPECT_DOUBLE_EQ(max_time, 120.0);
  }

  const auto after = testsupport::read_json(dir.file("after.json"));
  const auto& chair = after["hair"]["chairs"][0];
  EXPECT_EQ(chair["empty"], true) << chair;
  EXPECT_EQ(chair["working"], false);
  EXPECT_EQ(chair["guest"], nullptr);
  ASSERT_GE(after["departures"].size(), 1u);
  EXPECT_EQ(after["departures"][0]["how"], "hair");
  EXPECT_EQ(after["departures"][0]["gone"], true) << after["departures"][0];
  // At least two drops must exist, but only the first is tied to the chair.
  ASSERT_GE(after["drops"].size(), 2u);
  EXPECT_EQ(after["drops"][0]["seat"], "chair 0");
}

}  // namespace
