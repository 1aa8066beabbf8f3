// The massage room through the headless driver: a new game shows the unbought tables with their
// placeholder; buying and equipping change the dump and the save; the cheats own everything.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// The second run ends with an error on purpose, yet its three dumps are still there to read,
// because the refused command comes after them in the script.
TEST(MassageDriver, BuyEquipAndTheCheatsShowInTheDump) {
  ScratchDir dir("massage-room");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  // The order matters: new.json must come before the first purchase, bought.json before the
  // cheats, which would hide what buying did, and the refused "massage buy 6" last.
  dir.write("s.txt", "wait 2\nguests-leave\ndump " + dir.file("new.json") +
                         "\nmassage buy 2\nmassage equip Massage_Rug 2\nmassage equip Table_03 1\n"
                         "dump " + dir.file("bought.json") +
                         "\ncheat massage-objects\ncheat massage-skills\ndump " + dir.file("cheat.json") +
                         "\nmassage buy 6\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  EXPECT_EQ(r.status, 2) << r.output;  // the last line's position is refused
  EXPECT_NE(r.output.find("not a table position"), std::string::npos) << r.output;

  // Without a reference, auto copies the room out of the temporary document, which is gone after
  // this line.
  auto fresh = testsupport::read_json(dir.file("new.json"))["massage_room"];
  // Checked first, since the loop below would pass on an empty list without looking at anything.
  ASSERT_EQ(fresh["tables"].size(), 6u) << fresh;
  for (const auto& t : fresh["tables"]) {
    EXPECT_EQ(t["isEnable"], false) << t;
    EXPECT_EQ(t["collider"], true) << t;
    EXPECT_EQ(t["placeholder"], true) << t;
  }
  EXPECT_EQ(fresh["decorations"]["Massage_Counter"], "Massage_object_counter_01");
  EXPECT_EQ(fresh["Get_MaxApple"], fresh["Get_AttendApple"]);

  auto bought = testsupport::read_json(dir.file("bought.json"));
  // Positions count from 0, so "massage buy 2" is tables[2] and 6 is one past the last.
  const auto& t2 = bought["massage_room"]["tables"][2];
  EXPECT_EQ(t2["isEnable"], true);
  EXPECT_EQ(t2["isEmpty"], true);
  EXPECT_EQ(t2["collider"], false);
  // The equip number counts from 0 and the object names from 1: Table_03, which is tables[2],
  // equipped with 1 shows mat_02, and the rug equipped with 2 shows rug_03.
  EXPECT_EQ(t2["mat"], "Massage_object_mat_02");
  EXPECT_EQ(t2["placeholder"], false);
  EXPECT_EQ(bought["massage_room"]["decorations"]["Massage_Rug"], "Massage_object_rug_03");
  EXPECT_EQ(bought["camera"]["moves_started"], 2);  // each equip once play runs brings the camera home

  auto cheat = testsupport::read_json(dir.file("cheat.json"));
  const auto& room = cheat["massage_room"];
  // The cheat enables tables 1 to 5 but leaves table 0 as it was, so a script that needs table 0
  // has to buy it.
  for (int k = 1; k < 6; ++k) EXPECT_EQ(room["tables"][k]["isEnable"], true) << k;
  EXPECT_EQ(room["tables"][0]["isEnable"], false);
  EXPECT_EQ(room["decorations"]["Massage_Prop"], "Massage_Object_display_01");
  const auto& skills = cheat["massage_skills"];
  EXPECT_EQ(skills["Count_MassageSkill"], 40);
  ASSERT_EQ(skills["rows"].size(), 40u);
  EXPECT_EQ(skills["rows"][0]["open"], 1);
}

}  // namespace
