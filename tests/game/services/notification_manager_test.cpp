// The reminders on the fake notification service and the virtual device clock: the set a pause
// schedules from the save tables, the option that turns it off, the cancels of a resume and a
// quit, and the texts kept in the language of the start.
#include <gtest/gtest.h>

#include "game/player/json_option_data.h"
#include "game/progression/spa_fixture.h"
#include "game/services/notification_manager.h"
#include "platform/fake/fake_local_notifications.h"

namespace pawspa::testing {
namespace {

// Pauses, resumes and quits the world, then reads from the fake port what was scheduled, cancelled
// or shown. The set-up clears the timers in the save tables, so a test switches on just the
// reminders it needs. What remains is a fixed list of eleven: three invitations within a day, six
// on later days, the daily reward and the stand. Reminders for running timers go in front of these
// and shift their positions, which the index checks rely on.
class Reminders : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    // Nothing resting, crafting or travelling; the stand not bought, 2 hours from opening.
    for (auto& c : tables().rest_cushion.List_Cushions) c.Cushion_time = 0;
    for (auto& wig : tables().hair_wig.List_Hair_Wig) wig.Hair_Wig_Craft_Time = 0;
    user().UserData_TrainAdventure_Time = 0;
    user().UserData_Hair_Salestand_Open = 0;
    user().UserData_Hair_Salestand_Cooltime = 7200;
  }
  platform::FakeLocalNotifications& port() {
    // The world must have been built with the fake service; with another one the cast gives null
    // and must not be dereferenced.
    return *dynamic_cast<platform::FakeLocalNotifications*>(world->service<platform::LocalNotifications>());
  }
  NotificationManager& nm() { return *NotificationManager::instance(*world); }
  Data_User& user() { return tables().user_data.UserData; }
  std::string text(const char* key) { return Json_TextData::instance(*world)->GetTextData(key); }
  // Seconds from `from` to each scheduled item's fire time, in order.
  std::vector<double> offsets(engine::DateTime from) {
    // The order is that of scheduling, not of firing: the stand's 7200 s comes last although it
    // fires first.
    std::vector<double> out;
    for (const auto& n : port().scheduled) out.push_back(n.local_time.seconds_since(from));
    return out;
  }
  // Invitation texts come from a small set, so tests ask for membership and not for one fixed
  // body. The two overloads match the sets of three and of two messages.
  static bool has(const std::array<std::string, 3>& a, const std::string& s) { return std::find(a.begin(), a.end(), s) != a.end(); }
  static bool has(const std::array<std::string, 2>& a, const std::string& s) { return std::find(a.begin(), a.end(), s) != a.end(); }
};

constexpr double kH = 3600, kD = 86400;

TEST_F(Reminders, APauseWithNothingRunningSchedulesTheInvitationsAndTheStand) {
  ASSERT_EQ(port().channels.size(), 1u);
  EXPECT_EQ(port().channels[0].id, "default_channel");
  EXPECT_EQ(port().channels[0].name, "Default Channel");
  EXPECT_EQ(port().channels[0].description, "Generic notifications");
  EXPECT_EQ(port().channels[0].importance, 3);
  const engine::DateTime now = clock->local_now();
  world->set_paused(true);
  // The pause cancels once and the new items are still there afterwards, so the cancel comes
  // before the scheduling and repeated pauses cannot pile up copies.
  EXPECT_EQ(port().cancellations, 1);
  // Hours 8, 10 and 12, then days 1, 2, 3, 7, 15 and 30, the daily reward at 24 hours and the
  // stand at 2. Day 1 and the daily reward fall at the same moment.
  EXPECT_EQ(offsets(now), (std::vector<double>{8 * kH, 10 * kH, 12 * kH, kD, 2 * kD, 3 * kD, 7 * kD, 15 * kD, 30 * kD,
                                               24 * kH, 7200}));
  const auto& items = port().scheduled;
  for (std::size_t k = 0; k < items.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(items[k].small_icon, "icon_0");
    EXPECT_EQ(items[k].channel, "default_channel");
    if (k < 3) {
      EXPECT_TRUE(has(nm().push_close_message, items[k].body));
    } else if (k < 9) {
      EXPECT_TRUE(has(nm().push_day_message, items[k].body));
    }
    // Among these eleven only the stand, item 10, carries a title.
    if (k < 10) {
      EXPECT_EQ(items[k].title, "");
    }
  }
  EXPECT_EQ(items[9].body, text("Push_Message_Daily_Reward"));
  EXPECT_EQ(items[10].title, text("Push_Message_Kiosk_Title"));
  EXPECT_EQ(items[10].body, text("Push_Message_Kiosk_00"));
}

TEST_F(Reminders, TheLongestRestComesFirstAndAStandWithNoCooldownLeftIsNotPosted) {
  // Two cushions are resting, yet only the longer rest, 3600 s, gets a reminder.
  tables().rest_cushion.List_Cushions[0].Cushion_time = 3600;
  tables().rest_cushion.List_Cushions[1].Cushion_time = 1800;
  user().UserData_Hair_Salestand_Cooltime = 0;
  const engine::DateTime now = clock->local_now();
  world->set_paused(true);
  EXPECT_EQ(nm().restroom_cushions, (std::array<double, 4>{3600, 1800, 0, 0}));
  // One rest, three invitations, six day messages and the daily reward make 11; the stand is
  // absent at cooldown 0.
  ASSERT_EQ(port().scheduled.size(), 11u);  // the rest and items 4 to 13
  EXPECT_EQ(offsets(now).front(), 3600);
  EXPECT_EQ(port().scheduled.front().title, nm().push_title);
  EXPECT_EQ(port().scheduled.front().body, nm().push_message);
  EXPECT_EQ(port().scheduled.back().body, text("Push_Message_Daily_Reward"));
  // A bought stand has no reminder either.
  world->set_paused(false);
  // A cooldown of 500 would earn a reminder by itself, so the bought flag alone must keep it out.
  user().UserData_Hair_Salestand_Cooltime = 500;
  user().UserData_Hair_Salestand_Open = 1;
  world->set_paused(true);
  EXPECT_EQ(port().scheduled.back().body, text("Push_Message_Daily_Reward"));
}

TEST_F(Reminders, WithTheOptionOffNothingIsScheduledButEverythingIsCancelled) {
  // For this option 1 means off.
  Json_OptionData::instance(*world)->OptionData.Option_Notification = 1;
  world->set_paused(true);
  EXPECT_TRUE(port().scheduled.empty());
  EXPECT_EQ(port().cancellations, 1);
  world->set_paused(false);
  EXPECT_EQ(port().cancellations, 2);
  world->quit();
  EXPECT_EQ(port().cancellations, 3);
  // An empty `scheduled` could also be the work of the cancels; this checks that nothing was
  // posted in between.
  EXPECT_TRUE(port().ever_scheduled.empty());
}

TEST_F(Reminders, AResumeCancelsEverythingShownItemsToo) {
  world->set_paused(true);
  // Nine hours pass the stand at 2 and the invitation at 8, but not the one at 10.
  clock->advance(9 * kH);
  port().poll();
  ASSERT_EQ(port().fired.size(), 2u);  // the kiosk at 2 hours, the first invitation at 8
  EXPECT_EQ(port().shown.size(), 2u);
  world->set_paused(false);
  EXPECT_TRUE(port().scheduled.empty());
  EXPECT_TRUE(port().shown.empty());
  // Quitting schedules the set again.
  world->quit();
  EXPECT_EQ(port().scheduled.size(), 11u);
}

TEST_F(Reminders, TheStartTextsStayInTheFirstLanguageAndTheOthersFollowTheSwitch) {
  // One timer of each kind puts three items in front: 3 + 11 = 14. Rest, wig and train take 0 to
  // 2, the day messages start at 6, and the daily reward and stand are 12 and 13.
  tables().rest_cushion.List_Cushions[2].Cushion_time = 60;
  tables().hair_wig.List_Hair_Wig[0].Hair_Wig_Craft_Time = 90;
  user().UserData_TrainAdventure_Time = 120;
  // Copies taken before the language switch, to compare with what the pause posts after it.
  const std::string title = nm().push_title, message = nm().push_message;
  const auto days = nm().push_day_message;
  Json_TextData::instance(*world)->Trans_Location(4);  // Simplified Chinese
  // If both languages had the same title, the checks below would prove nothing.
  ASSERT_NE(text("Push_Message_Title"), title);
  world->set_paused(true);
  const auto& items = port().scheduled;
  ASSERT_EQ(items.size(), 14u);
  EXPECT_EQ(items[0].title, title);
  EXPECT_EQ(items[0].body, message);
  EXPECT_EQ(items[1].title, "假发做好了！");
  EXPECT_EQ(items[2].title, "小火车回来了！");
  EXPECT_TRUE(has(days, items[6].body));
  EXPECT_EQ(items[12].body, text("Push_Message_Daily_Reward"));
  EXPECT_EQ(items[13].title, "售货亭准备好了！");
}

}  // namespace
}  // namespace pawspa::testing
