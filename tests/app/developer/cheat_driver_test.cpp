// The developer driver end to end: the pass phrase shows the options window's developer button,
// the button opens the menu (with its player event), the fields and the frame check.
#include <gtest/gtest.h>

#include "app/driver_support.h"

namespace {

using testsupport::quote;
using testsupport::read_json;
using testsupport::run_headless_dev;
using testsupport::ScratchDir;

// A single script walks the whole path and dumps five times, so each check compares known moments
// of one session: before the phrase, after it, after a refused field, with the menu's work done,
// and with the frame check off again.
TEST(CheatDriver, ThePhraseTheButtonTheMenuItsFieldsAndTheFrameCheck) {
  ScratchDir dir("cheat");
  const std::string phrase = "dog!move@tub@rank!";
  // The options window is hidden and opened again after the phrase, and only then is its button
  // looked at. "12abc" goes in before the valid -50, so the dump between them shows what a bad
  // number does and also gives the balance to count from.
  dir.write("play.txt",
            "tutorial-done\noptions\nwait 0.1\ndump " + dir.file("before.json") + "\ncode " + phrase +
                "\nhide UI-Popup_Safe\nhide UI-Popup_Option\noptions\nwait 0.1\ndump " + dir.file("button.json") +
                "\npress UI-Popup_Option/_cheat\nwait 0.5\n"
                "cheat money\ncheat field apple 12abc\ncheat press Get_Cheat_Apple\ndump " + dir.file("kept.json") +
                "\ncheat field apple -50\ncheat press Get_Cheat_Apple\n"
                "cheat back\ncheat business\ncheat field business_01 0\ncheat press Get_Cheat_Business_01_Lv\n"
                "cheat back\ncheat page 2\ncheat press Toggle_FrameCheck\nwait 3\ndump " + dir.file("menu.json") +
                "\ncheat press Toggle_FrameCheck\nwait 0.1\ndump " + dir.file("hidden.json") + "\nquit\n");
  auto r = run_headless_dev("--user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto before = read_json(dir.file("before.json"));
  // False and not null: this flavour has the button and keeps it hidden, whereas the ordinary
  // driver has no such entry.
  EXPECT_EQ(before["options"]["popup"]["_cheat"], false);
  EXPECT_EQ(before["cheat"]["EditorMode"], 0);
  const auto button = read_json(dir.file("button.json"));
  EXPECT_EQ(button["cheat"]["EditorMode"], 1);
  EXPECT_EQ(button["options"]["popup"]["_cheat"], true);
  EXPECT_EQ(button["gift_codes"].dump().find(phrase), std::string::npos) << "the phrase is never sent";
  const auto kept = read_json(dir.file("kept.json"));
  EXPECT_EQ(kept["cheat"]["open"], true);
  // Text that is not a number stays in the field as typed. A field that was read is cleared, as
  // business_01 shows further down.
  EXPECT_EQ(kept["cheat"]["fields"]["apple"], "12abc");
  const auto menu = read_json(dir.file("menu.json"));
  const auto& event = menu["cheat"]["player_event"];
  EXPECT_EQ(event["name"], "player_chest_opened");
  EXPECT_EQ(event["body"]["ChestType"], menu["boot"]["login"]["backendId"]);
  // Without this, two empty ids would satisfy the line above.
  EXPECT_NE(event["body"]["ChestType"], "");
  EXPECT_EQ(event["body"]["LevelId"], "1");
  EXPECT_EQ(event["reply"], "ok");
  // Only the -50 lies between the two dumps: 1000 apples in the first would have to be 950 in the
  // second.
  EXPECT_EQ(menu["currencies"]["balances"]["apple"].get<int>(), kept["currencies"]["balances"]["apple"].get<int>() - 50);
  EXPECT_EQ(menu["cheat"]["fields"]["business_01"], "") << "read, so cleared";
  EXPECT_EQ(menu["cheat"]["page"], 2);
  EXPECT_EQ(menu["cheat"]["isFramecheck"], true);
  EXPECT_EQ(menu["frame_check"]["shown"], true);
  // A frame of 20 ms is 1000 / 20 = 50 frames a second. The compared text is 13 characters long,
  // the length given to substr.
  EXPECT_EQ(menu["frame_check"]["text"].get<std::string>().substr(0, 13), "20.0ms (50.0)");
  EXPECT_NE(menu["frame_check"]["text"].get<std::string>().find("\nWidth : 1080 / Height : 1920\nBuild Name : "),
            std::string::npos);
  const auto hidden = read_json(dir.file("hidden.json"));
  EXPECT_EQ(hidden["frame_check"]["shown"], false);
  // The second press must leave nothing to draw, not merely mark the check as hidden.
  EXPECT_EQ(hidden["frame_check"]["overlay"].size(), 0u);
}

// A field's text once reached the dump raw and aborted the driver; a line that is not UTF-8 is
// refused before anything runs.
TEST(CheatDriver, AFieldTextThatIsNotUtf8IsRefusedNamingTheLine) {
  // The byte FF cannot occur in UTF-8. It stands on the second line, after a good command, so the
  // message must count lines from 1 and name that one.
  ScratchDir dir("cheat-utf8");
  dir.write("play.txt", "cheat open\ncheat field apple 12\xFF\ndump " + dir.file("d.json") + "\n");
  auto r = run_headless_dev("--user-dir " + quote(dir.file("user")) + " --until Main --script " +
                            quote(dir.file("play.txt")));
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("line 2: not UTF-8 text"), std::string::npos) << r.output;
}

}  // namespace
