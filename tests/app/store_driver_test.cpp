// The store and the reminders through the headless driver: the HUD's store button opens the
// window, an ad pack is paid after the stand-in ad is watched and confirmed in Chinese, the free
// gift is taken once, and a pause schedules reminders that fall due while away and go at the
// return.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(StoreDriver, PacksAreBoughtConfirmedAndRemindersComeAndGo) {
  ScratchDir dir{"store_driver"};
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  const auto dump = [&](const std::string& name) { return "dump " + dir.file(name + ".json") + "\n"; };
  dir.write("s.txt", "wait 2\nhide UI-Popup_Attendance\nlanguage 4\ncurrency honor +500\n" + dump("before") +
                         "press Canvas_HUD/Btn_Store\nwait 0.1\n" + dump("open") +
                         "store buy apple 2\nframes 2\n" + dump("asked") + "ad watched\nframes 2\n" + dump("paid") +
                         "hide UI-Popup_Confirm_Store\nstore buy apple 4\nframes 2\nstore buy apple 3\nframes 2\n" +
                         dump("gift") + "store close\npause\nwait 36000\n" + dump("away") + "resume\nframes 2\n" +
                         dump("back") + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto read = [&](const std::string& name) { return testsupport::read_json(dir.file(name + ".json")); };
  const int apples = read("before")["currencies"]["balances"]["apple"];

  const auto open = read("open")["store_window"];
  ASSERT_EQ(open["open"], true) << open;
  EXPECT_EQ(open["apple"][2]["locked"], false);
  EXPECT_EQ(open["apple"][3]["locked"], true);
  EXPECT_EQ(open["apple"][0]["price"], "查看广告");
  EXPECT_EQ(open["wool_tab_shown"], false);

  EXPECT_EQ(read("asked")["ads"]["on_screen"], "Store_Apple_2");
  const auto paid = read("paid");
  EXPECT_EQ(paid["currencies"]["balances"]["apple"], apples + 20000);
  EXPECT_EQ(paid["store_window"]["confirmation"]["message"], "获得奖励！") << paid["store_window"];
  EXPECT_EQ(paid["store_window"]["confirmation"]["amount"], "<sprite=0>+ <color=#FF0000>20000</color>");

  // The shipped record's day count, 0, is taken as day 1: a free gift of 1000, then the limit.
  const auto gift = read("gift");
  EXPECT_EQ(gift["currencies"]["balances"]["apple"], apples + 21000);
  EXPECT_EQ(gift["store_window"]["apple"][4]["button"], "hidden");
  EXPECT_EQ(gift["toast"]["sent"].back(), "honor 800");  // the locked pack tells what it needs

  const auto away = read("away")["notifications"];
  ASSERT_EQ(away["channels"].size(), 1u);
  EXPECT_EQ(away["channels"][0]["id"], "default_channel");
  ASSERT_EQ(away["fired"].size(), 2u) << away;  // the 8 and 10 hour invitations
  EXPECT_EQ(away["fired"][0]["icon"], "icon_0");
  ASSERT_EQ(away["scheduled"].size(), 8u) << away;  // 12 hours, the six days and the daily rewards
  // Switched to Chinese after the start: the invitations keep the start's language, the daily
  // rewards' text follows the switch.
  EXPECT_EQ(away["scheduled"].back()["body"], "今日奖励在等你：签到、任务和免费礼物。");
  const auto back = read("back")["notifications"];
  EXPECT_TRUE(back["scheduled"].empty());
  EXPECT_TRUE(back["shown"].empty());
  EXPECT_EQ(back["cancellations"], away["cancellations"].get<int>() + 1);
}

}  // namespace
