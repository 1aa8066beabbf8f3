// The rest room through the headless driver: cushions bought, staff seated and counting down,
// a refused seat, instant rests that end a rest, the cheat, and a restart that re-seats.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Three runs share one user folder, so each starts from what the run before it saved: the first
// only gets past the tutorial, the second plays the rest room, the third reads back what was kept.
// Their order matters.
TEST(RestDriver, SeatCountDownInstantRestCheatAndRestart) {
  ScratchDir dir("rest-room");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  // The seat at 2 asks for the staff member already resting at 0, and it must not end the run,
  // since both dumps come later. The seat at 4 stands after the last dump because its refusal ends
  // the run with status 2.
  dir.write("s.txt", "wait 2\nrest buy 0\nrest buy 1\nrest buy 2\n"
                     "staff_set massage 0 Staff_Massage_get=1 Staff_Massage_tired=50\n"
                     "staff_set hair 1 Staff_Hair_get=1 Staff_Hair_tired=20\n"
                     "rest seat 0 massage 0\nrest seat 1 hair 1\nrest seat 2 massage 0\n"
                     "wait 10\nrest speech 0\nwait 0.5\ndump " + dir.file("seated.json") +
                     "\nrest instant 1\nrest instant 1\nwait 1\ndump " + dir.file("instant.json") +
                     "\nrest seat 4 massage 0\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  EXPECT_EQ(r.status, 2) << r.output;  // the last line's position is refused
  EXPECT_NE(r.output.find("not a cushion position"), std::string::npos) << r.output;

  auto seated = testsupport::read_json(dir.file("seated.json"))["rest_room"];
  // A reference into seated, read again below against the second dump, so seated has to stay alive
  // and unchanged until then.
  const auto& c0 = seated["cushions"][0];
  EXPECT_EQ(c0["isEnable"], true);
  EXPECT_EQ(c0["isEmpty"], false);
  EXPECT_EQ(c0["Staff_Type"], "Massage");
  EXPECT_EQ(c0["countdown_shown"], true);
  EXPECT_EQ(c0["staff"]["work"], 2);
  // The staff member and the cushion's row both carry the time left, and within one dump the two
  // must agree.
  EXPECT_DOUBLE_EQ(c0["staff"]["time"].get<double>(), c0["row"]["Cushion_time"].get<double>());
  EXPECT_GT(c0["speechTime"].get<double>(), 9.0);
  EXPECT_FALSE(c0["countdown"].get<std::string>().empty());
  EXPECT_EQ(c0["speech_shown"], true);
  EXPECT_EQ(seated["cushions"][1]["row"]["Cushion_position"], 1);
  EXPECT_EQ(seated["cushions"][2]["isEmpty"], true) << "a resting staff member is not seated twice";
  EXPECT_EQ(seated["cushions"][3]["isEnable"], false);
  EXPECT_EQ(seated["GetAble_Cushion"], 2);
  EXPECT_EQ(seated["Check_GuideRest"], 1);

  auto instant = testsupport::read_json(dir.file("instant.json"))["rest_room"];
  EXPECT_EQ(instant["cushions"][1]["isEmpty"], true) << instant["cushions"][1];
  // An emptied cushion holds -1, because 0 is a real staff index: massage 0 sits at cushion 0.
  EXPECT_EQ(instant["cushions"][1]["row"]["Cushion_staff"], -1);
  EXPECT_EQ(instant["cushions"][0]["isEmpty"], false);
  // The script waits 1 s between the dumps and gives cushion 0 no instant rest, so only time
  // lowers its value. The 0.9 leaves a tenth of a second of slack: from 100 it must fall below
  // 99.1.
  EXPECT_LT(instant["cushions"][0]["row"]["Cushion_time"].get<double>(), c0["row"]["Cushion_time"].get<double>() - 0.9)
      << "the countdown runs";

  // again.json is dumped before the cheat, which opens cushion 3 too and would hide what the
  // restart alone restored.
  dir.write("again.txt", "wait 3\ndump " + dir.file("again.json") +
                             "\ncheat rest-objects\nrest equip Restroom_Rug 2\ndump " + dir.file("cheat.json") + "\nquit\n");
  auto again = run_headless(user + " --until Main --script " + quote(dir.file("again.txt")));
  ASSERT_EQ(again.status, 0) << again.output;
  auto back_room = testsupport::read_json(dir.file("again.json"))["rest_room"];
  EXPECT_EQ(back_room["cushions"][2]["isEnable"], true) << "a bought cushion stays bought";
  EXPECT_EQ(back_room["cushions"][2]["cushion"], "Restroom_object_cushion_01");
  EXPECT_EQ(back_room["cushions"][3]["isEnable"], false);
  auto back = back_room["cushions"][0];
  EXPECT_EQ(back["isEmpty"], false);
  EXPECT_EQ(back["staff"]["work"], 2) << "the start-up re-seats the resting staff member";
  EXPECT_EQ(back["countdown_shown"], true);

  auto cheat = testsupport::read_json(dir.file("cheat.json"))["rest_room"];
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cheat["cushions"][k]["isEnable"], true) << k;
  EXPECT_EQ(cheat["cushions"][0]["isEmpty"], false) << "the cheat leaves a resting staff member be";
  // The equip command counts looks from 0 and the object names count from 01, so look 2 is rug_03.
  // The script equips no face rug, which shows its 01.
  EXPECT_EQ(cheat["decorations"]["Restroom_Rug"], "Restroom_object_rug_03");
  EXPECT_EQ(cheat["decorations"]["Restroom_FaceRug"], "Restroom_Object_facerug_01");
}

}  // namespace
