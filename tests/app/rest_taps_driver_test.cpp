// The rest room's taps through the headless driver: a resting staff member's bubble read by a
// tap, its window closed by the back key dropping an honor pick-up at that cushion, a tap on the
// resting cushion opening the staff window, and the computer counting its openings.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Keeps the order of the dump, so comparing with a one-name array proves both that the window is
// up and that no other is. With no popups it returns an empty array, not null.
nlohmann::json popup_names(const nlohmann::json& dump) {
  auto names = nlohmann::json::array();
  for (const auto& p : dump["popups"]) names.push_back(p["name"]);
  return names;
}

TEST(RestTapsDriver, ABubbleReadByATapDropsHonorWhenItsWindowCloses) {
  ScratchDir dir("rest-taps");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  // The paths count cushions from 01, so Cushion_02 is cushion 1 of the commands and dumps. The
  // attendance popup is hidden first because the popup lists are compared whole, and the swipe
  // brings the camera to room 1 before the taps.
  dir.write("s.txt", "wait 2\nhide UI-Popup_Attendance\nrest buy 1\nstaff_set hair 1 Staff_Hair_get=1 Staff_Hair_tired=20 Staff_Hair_type=4\n"
                     "rest seat 1 hair 1\nswipe W\nwait 1.5\nrest speech 1\nwait 0.2\n"
                     "tap RestRoom/Cushion_02/Speech\ndump " + dir.file("read.json") +
                     "\nkey Escape\nwait 1.5\ndump " + dir.file("closed.json") +
                     "\ntap RestRoom/Cushion_02\ndump " + dir.file("staff.json") +
                     "\nhide UI-Popup_Staff_Hair_Detail\nwait 0.2\ntap RestRoom/Computer\nwait 0.2\ndump " +
                     dir.file("pc.json") + "\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  auto read = testsupport::read_json(dir.file("read.json"));
  EXPECT_EQ(read["camera"]["Room_Num"], 1) << read["camera"];
  EXPECT_EQ(popup_names(read), nlohmann::json::array({"UI-Popup_Rest_SpeechBox"})) << read["popups"];
  EXPECT_EQ(read["rest_room"]["cushions"][1]["speech_shown"], false);
  // The label is looked up by its path, so the order of labels does not matter, and any text
  // passes, whatever the staff member is called.
  bool named = false;
  for (const auto& l : read["popups"][0]["labels"]) named = named || (l["path"] == "Panel/Name" && !l["text"].get<std::string>().empty());
  EXPECT_TRUE(named) << read["popups"][0];

  auto closed = testsupport::read_json(dir.file("closed.json"));
  EXPECT_TRUE(popup_names(closed).empty()) << closed["popups"];
  // Pick-ups of other kinds are passed over. The id is the cushion's index, and the value may be
  // anything from 1 to 4. Without an honor pick-up the checks in the loop would not run at all, so
  // the count after it is what fails then.
  int honor = 0;
  for (const auto& p : closed["floor"]["pickups"]) {
    if (p["kind"] != "honor") continue;
    ++honor;
    EXPECT_EQ(p["id"], 1);
    EXPECT_GE(p["value"].get<double>(), 1.0);
    EXPECT_LE(p["value"].get<double>(), 4.0);
  }
  EXPECT_EQ(honor, 1) << closed["floor"];

  // With the bubble already read, a tap on the same cushion opens the staff window instead.
  auto staff = testsupport::read_json(dir.file("staff.json"));
  EXPECT_EQ(popup_names(staff), nlohmann::json::array({"UI-Popup_Staff_Hair_Detail"})) << staff["popups"];

  auto pc = testsupport::read_json(dir.file("pc.json"));
  EXPECT_EQ(pc["rest_room"]["Count_Pc"], 1) << pc["rest_room"];
}

}  // namespace
