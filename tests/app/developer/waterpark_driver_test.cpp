// The developer driver's water park: the switch opens room 3 and the menu's two buttons bring
// test guests in and take them out.
#include <gtest/gtest.h>

#include "app/driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless_dev;
using testsupport::ScratchDir;


// Eight guests are sent in, more than the five the pool takes, so the limit is put to the test.
// The second dump follows the release with no wait between them, so the release must act at once.
TEST(WaterparkDriver, GuestsComeInSwimAtMostFiveAtATimeAndAReleaseTakesTheFirstOut) {
  ScratchDir dir("waterpark");
  std::string script = "waterpark on\n";
  for (int i = 0; i < 8; ++i) script += "waterpark spawn\n";
  script += "wait 40\ndump " + dir.file("swim.json") + "\nwaterpark release\ndump " + dir.file("released.json") + "\nquit\n";
  dir.write("s.txt", script);
  auto r = run_headless_dev(" --user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto swim = testsupport::read_json(dir.file("swim.json"))["waterpark"];
  EXPECT_EQ(swim["shown"], true);
  EXPECT_EQ(swim["Cheat_Pool"], true);
  ASSERT_EQ(swim["guests"].size(), 8u);
  int in_water = 0;
  for (const auto& g : swim["guests"]) {
    EXPECT_EQ(g["active"], true);
    // A guest bound for the pool holds a place just like one already in it. The "or" counts a
    // guest once even if both are true, and the sum must match the game's own count.
    in_water += g["point"] == "WaterPool" || g["pool_bound"] == true;
  }
  EXPECT_EQ(in_water, swim["pool_count"].get<int>()) << swim;
  // An empty pool would meet the upper limit too, so at least one guest has to be there.
  EXPECT_GE(in_water, 1);
  EXPECT_LE(in_water, 5);
  auto released = testsupport::read_json(dir.file("released.json"))["waterpark"];
  // The released guest stays in the list, inactive and back at Base, so the indexes of the others
  // do not shift.
  EXPECT_EQ(released["guests"][0]["active"], false);
  EXPECT_EQ(released["guests"][0]["point"], "Base");
}

}  // namespace
