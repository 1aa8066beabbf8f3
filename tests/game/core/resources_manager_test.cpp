// The currency manager on the main scene's design: the balance updates and their counts, honor
// milestones and labels, the store opener, the wool section and the three reward bursts, with
// the saves and counts seen in the saved tables and their writes.
#include <gtest/gtest.h>

#include <algorithm>

#include "core_fixture.h"
#include "engine/ui/popup.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"
#include "game/core/screen_control.h"
#include "game/core/ui_get_item_text.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"
#include "game/services/ui_store.h"

namespace pawspa::testing {
namespace {

// The name under which the user record is written; the tests count its writes and find its saved
// text by it.
constexpr const char* kUserFile = "JsonData_00_UserData";

// Starts the main scene from a known save for every test. The helpers read the live tables and
// pools, so a test can set a value, call the manager and look at the result without reloading
// anything.
class ResourcesTest : public CoreFixture {
 protected:
  // The order matters: popup designs and the saved game come first, then the balances, and then
  // start_main, which puts those balances on the bar. Popups and writes left by the start are
  // cleared last, so each test counts from nothing.
  void SetUp() override {
    CoreFixture::SetUp();
    for (const char* name : {"UI-Popup_A", "UI-Popup_B", "UI-Popup_Report_Result", "UI-Popup_Quest"})
      data.write(std::string("designs/popups/") + name + ".json", "{\"name\": \"" + std::string(name) + "\"}");
    // Unlike the bare stubs above, this design carries a UI_Store component, which the store
    // opener test needs to find an instance and read isOpen.
    data.write("designs/popups/UI-Popup_Store.json",
               R"({"name": "UI-Popup_Store", "components": [{"type": "UI_Store"}]})");
    saved_game("3/5/2024 9:00:00 AM", true);
    user().UserData_Apple = 1000;
    user().UserData_Churu = 30;
    start_main();
    popup().hide_all();
    clear_calls();
  }
  ResourcesManager& r() { return *ResourcesManager::instance(*world); }
  Pooling_Item& pool() { return *Pooling_Item::instance(*world); }
  // Pooled objects stay in their list when hidden, so the list's size says nothing; an object
  // counts here if it and its parents are active.
  int shown(const std::vector<engine::GameObject*>& list) {
    int n = 0;
    for (auto* o : list) n += o->active_in_hierarchy();
    return n;
  }
  // Every achievement row's count, in table order.
  std::vector<int> achievements() {
    std::vector<int> out;
    for (const auto& row : tables().achievement_quest.List_Achievement_Quest) out.push_back(row.Achievement_Quest_Count);
    return out;
  }
  int max_count(int type) {
    for (const auto& row : tables().achievement_quest.List_Achievement_Quest)
      if (row.Achievement_Quest_Type == type) return row.Achievement_Quest_Max_Count;
    // No row has this type. Compared through std::min, -1 makes the expectation fail instead of
    // passing unnoticed.
    return -1;
  }
  // The counts a case starts from: nothing counted yet, report 39 not yet got.
  void fresh_counts() {
    // Works on the live tables, so inside a loop each case sees just what its own call added.
    for (auto& row : tables().achievement_quest.List_Achievement_Quest) row.Achievement_Quest_Count = 0;
    for (auto& row : tables().daily_quest.List_Daily_Quest) row.Daily_Quest_Count = 0;
    // An index into the list, not a search by id; at() throws if the table is shorter than 40
    // rows.
    auto& report39 = tables().report.List_Report.at(39);
    report39.Report_Check_num = report39.Report_Get = 0;
    accept_daily(2);
  }
};

TEST_F(ResourcesTest, ANewGameShowsItsBalancesOnTheBar) {
  EXPECT_EQ(r().Value_Apple, 1000);
  EXPECT_EQ(r().Text_Apple->text(), "1000");
  EXPECT_EQ(r().Text_Churu->text(), "30");
  EXPECT_EQ(r().Text_Honor->text(), "0");
}

TEST_F(ResourcesTest, IntegerUpdatesApplyMirrorSaveCountAndLabel) {
  struct Case {
    int start;
    const char* type;
    int value, quest;
    int end;
    bool counted, report;
  };
  // The ends sit on the limits. Report 39 stays unset at 1999999 and is set at 2000000. Sums stop
  // at the int range: 2147483642 + 10 would be 5 too many and stays at 2147483647, and the
  // subtraction stops at the lowest int, written as -2147483647 - 1 because 2147483648 does not
  // fit an int literal.
  const Case cases[] = {
      {1200, "-", 500, 0, 700, false, false},
      {1200, "+", 100, 1, 1300, true, false},
      {1200, "-", 100, 1, 1100, true, false},  // quest 1 counts whatever the type
      {1200, "x", 100, 1, 1200, true, false},  // an unknown type changes nothing, still counts
      {1999990, "+", 9, 0, 1999999, false, false},
      {1999990, "+", 10, 0, 2000000, false, true},
      {2000100, "-", 50, 0, 2000050, false, true},  // checked after a subtraction too
      {2147483642, "+", 10, 0, 2147483647, false, true},
      {-2147483640, "-", 100, 0, -2147483647 - 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + c.type + std::to_string(c.value));
    // The manager's value and the record are two copies and must start equal; the call changes the
    // first and mirrors it into the second.
    r().Value_Apple = user().UserData_Apple = c.start;
    fresh_counts();
    clear_calls();
    r().Update_Apple(c.type, c.value, c.quest);
    EXPECT_EQ(r().Value_Apple, c.end);
    EXPECT_EQ(user().UserData_Apple, c.end);
    EXPECT_EQ(r().Text_Apple->text(), std::to_string(c.end));
    // Exactly one write, even for the unknown type that leaves the balance as it was.
    EXPECT_EQ(writes(kUserFile), 1);
    // Checks whether the quest counted, not by how much; the counter test below checks the amount
    // and its cap.
    EXPECT_EQ(achievement(1) > 0, c.counted);
    EXPECT_EQ(daily(2) > 0, c.counted);
    EXPECT_EQ(report(39), c.report ? 1 : 0);
  }
  // The form without the save leaves the save and the report to the caller.
  r().Value_Apple = user().UserData_Apple = 2000000;
  fresh_counts();
  clear_calls();
  // Taken before the three calls that follow, so the comparison at the end covers apples without a
  // save, churu and wool together.
  const auto counted = achievements();
  r().Update_Apple_DontSave("+", 5, 0);
  EXPECT_EQ(user().UserData_Apple, 2000005);
  EXPECT_EQ(writes(kUserFile), 0);
  EXPECT_EQ(report(39), 0);
  // Churu and wool: the same steps, no counts.
  r().Update_Churu("+", 5, 1);
  // An unknown type again: wool stays at 0 but is still saved, which makes the second of the two
  // writes expected below.
  r().Update_Wool("x", 5);
  EXPECT_EQ(user().UserData_Churu, 35);
  EXPECT_EQ(r().Text_Wool->text(), "0");
  EXPECT_EQ(writes(kUserFile), 2);
  EXPECT_EQ(achievements(), counted);
}

TEST_F(ResourcesTest, HonorSetsOneMilestonePerGainAndFormatsItsLabel) {
  r().Value_Honor = 40;
  // 40 + 560 = 600 is past both 50 and 100, yet one gain marks just the lowest milestone still
  // open. The next gain, of 1, marks honor_100.
  r().Update_Honor("+", 560, 0);
  EXPECT_EQ(world->prefs().get_int("honor_50"), 1);
  EXPECT_FALSE(world->prefs().has_key("honor_100"));
  r().Update_Honor("+", 1, 0);
  EXPECT_EQ(world->prefs().get_int("honor_100"), 1);
  EXPECT_FALSE(world->prefs().has_key("honor_200"));
  r().Update_Honor("-", 500, 0);  // no milestone after a subtraction
  r().Update_Honor("+", 0, 0);    // 101: passes nothing new
  EXPECT_FALSE(world->prefs().has_key("honor_200"));

  fresh_counts();
  clear_calls();
  // The quest count takes the whole part, 2 and not 3, while the balance keeps the fraction.
  r().Update_Honor("+", 2.9, 1);
  EXPECT_EQ(achievement(5), 2);
  EXPECT_EQ(writes(kUserFile), 1);
  EXPECT_DOUBLE_EQ(user().UserData_Honor, r().Value_Honor);

  // The bar reads "0" for no honor (never an empty label) and keeps the full value stored.
  for (auto [value, label] : {std::pair{0.0, "0"}, {12.34, "12.3"}, {12.25, "12.3"}, {12.0, "12"}, {0.04, "0"}}) {
    // Starting from zero makes the stored value exactly the one added. 12.25 has an exact binary
    // form, so its label shows that halves round up to 12.3 and not to the even 12.2; 0.04 rounds
    // to zero and drops its decimal.
    r().Value_Honor = 0;
    r().Update_Honor("+", value, 0);
    EXPECT_EQ(r().Text_Honor->text(), label);
    EXPECT_DOUBLE_EQ(user().UserData_Honor, value);
  }
  // The unlock checks follow every call, subtractions included: a guest kind whose honor is
  // reached opens, and the skill button's notice shows what can be learned.
  Data_Guest* kind = nullptr;
  for (auto& row : tables().guest.List_Guest_Normal)
    if (!kind && row.Guest_Require_Honor > 0) kind = &row;
  ASSERT_NE(kind, nullptr);
  kind->Guest_Open = 0;
  const auto buttons = world->find_components<UI_Popup_Massage_Skill_Open>(true);
  ASSERT_FALSE(buttons.empty());
  auto* skills = buttons.front();
  ASSERT_NE(skills->skill_notice, nullptr);
  // Set to the opposite of the right state, so the check at the end passes only if the update
  // refreshed the notice.
  skills->skill_notice->set_active(!skills->Check_Learnable_Skill());
  // One above the requirement, minus 1, lands exactly on it: reaching the number is enough, and a
  // subtraction may be what triggers the check.
  r().Value_Honor = kind->Guest_Require_Honor + 1;
  r().Update_Honor("-", 1, 0);
  EXPECT_EQ(kind->Guest_Open, 1);
  EXPECT_EQ(skills->skill_notice->active_self(), skills->Check_Learnable_Skill());
}

TEST_F(ResourcesTest, StoreOpenerStopsAtAttendanceAndSparesTheReportResult) {
  auto& pop = popup();
  auto* sound = SoundManager::instance(*world);
  auto names = [&] {
    std::vector<std::string> out;
    for (auto* p : pop.visible()) out.push_back(p->name());
    return out;
  };
  // Dropped effects count too, so the sum tells how many were asked for, whether or not they could
  // be played.
  auto sounds = [&] { return sound->effects_played() + sound->effects_dropped(); };
  const int before = sounds();
  pop.show("UI-Popup_Attendance");
  r().Popup_Open_Store();
  EXPECT_EQ(names(), std::vector<std::string>{"UI-Popup_Attendance"});
  EXPECT_EQ(sounds(), before);  // no sound either

  pop.show("UI-Popup_A");
  pop.show("UI-Popup_Attendance");
  pop.show("UI-Popup_B");
  // Attendance was still up from the step before, ahead of A. Emptying the list and showing all
  // three again puts A in front of it.
  pop.hide_all();
  pop.show("UI-Popup_A");
  pop.show("UI-Popup_Attendance");
  pop.show("UI-Popup_B");
  r().Popup_Open_Store();
  // The closing goes through the popups in the order shown and stops at attendance: A is gone, B
  // behind it stays, and the store does not open.
  EXPECT_EQ(names(), (std::vector<std::string>{"UI-Popup_Attendance", "UI-Popup_B"}));

  pop.hide_all();
  pop.show("UI-Popup_Report_Result");
  pop.show("UI-Popup_A");
  // With the game not initialized the opener still closes popups and plays its sound, but shows no
  // store.
  gm().isGameInitialize = false;
  r().Popup_Open_Store();
  EXPECT_EQ(names(), std::vector<std::string>{"UI-Popup_Report_Result"});
  // The total covers all three calls so far, so the second one, which closed A, was silent as
  // well.
  EXPECT_EQ(sounds(), before + 1);
  gm().isGameInitialize = true;
  r().Popup_Open_Store();
  EXPECT_EQ(names(), (std::vector<std::string>{"UI-Popup_Report_Result", "UI-Popup_Store"}));
  ASSERT_NE(UI_Store::instance(*world), nullptr);
  EXPECT_TRUE(UI_Store::instance(*world)->isOpen);
}

TEST_F(ResourcesTest, WoolSectionNeedsTheSalonAndARoomOrWindowThatShowsWool) {
  auto& screen = *ScreenControl::instance(*world);
  // The section is switched during a frame and not by the setters, so time has to pass before each
  // look.
  auto step = [&] { run(0.05); };
  screen.Room_Num = 2;
  step();
  EXPECT_FALSE(r().UI_Wool->active_self());  // salon not open
  user().UserData_Hair_Open = 1;
  step();
  EXPECT_TRUE(r().UI_Wool->active_self());
  screen.Room_Num = 0;
  step();
  EXPECT_FALSE(r().UI_Wool->active_self());
  // Still in room 0, where the section was just hidden: the popup alone brings it back.
  popup().show("UI-Popup_Quest");
  step();
  EXPECT_TRUE(r().UI_Wool->active_self());
}

TEST_F(ResourcesTest, CounterFlyersFollowTheFillRatioAndPayOnce) {
  tables().massage_object.List_Massage_Counter[0].Massage_add_ability = 2000;  // the cases' capacity
  ASSERT_EQ(boot_layer(*world).Get_MaxApple(), 2000);
  struct Case {
    int apples, lo, hi;
  };
  // The share of the 2000 capacity picks the range: 4 is 0.2 percent and gives 2 to 3 flyers, 10
  // is 0.5 percent and gives 5 to 10, 20 is 1 percent and already gives the same 20 to 24 as a
  // full counter. The count is drawn from a range, hence the bounds.
  for (const Case c : {Case{4, 2, 3}, Case{10, 5, 10}, Case{20, 20, 24}, Case{2000, 20, 24}}) {
    SCOPED_TRACE(c.apples);
    user().UserData_Counter_Apple = c.apples;
    const int apples = r().Value_Apple;
    fresh_counts();
    r().Get_CounterReward();
    EXPECT_EQ(user().UserData_Counter_Apple, 0);  // out of the record at the start
    EXPECT_GE(r().CounterReward_Apple, c.lo);
    EXPECT_LE(r().CounterReward_Apple, c.hi);
    // Flyers appear 0.05 s apart, so 20 of them need 1 s; the extra 0.2 s sees all of them out and
    // none landed.
    run(0.05 * r().CounterReward_Apple + 0.2);
    EXPECT_EQ(shown(pool().List_Item_CounterReward_Apple), r().CounterReward_Apple);
    EXPECT_EQ(r().Value_Apple, apples);  // nothing paid before the first landing
    run(1.5);
    // The full amount arrives whatever the number of flyers: 2000 apples are carried by 24 at
    // most.
    EXPECT_EQ(r().Value_Apple, apples + c.apples);
    EXPECT_EQ(shown(pool().List_Item_CounterReward_Apple), 0);
    EXPECT_EQ(achievement(1), std::min(c.apples, max_count(1)));
    EXPECT_FALSE(r().pending(ResourcesManager::Sequence::Counter));
  }
  // An empty counter with no capacity keeps the last count.
  for (auto& counter : tables().massage_object.List_Massage_Counter) counter.Massage_get = counter.Massage_set = 0;
  ASSERT_EQ(boot_layer(*world).Get_MaxApple(), 0);
  // Left by the full counter above, so it is at least 20 and a reset to zero would show.
  const int last = r().CounterReward_Apple;
  user().UserData_Counter_Apple = 0;
  r().Get_CounterReward();
  EXPECT_EQ(r().CounterReward_Apple, last);
}

TEST_F(ResourcesTest, APauseMidBurstPaysBeforeItsSaveAndTheLandingAddsNothing) {
  user().UserData_Counter_Apple = 120;
  const int apples = r().Value_Apple;
  r().Get_CounterReward();
  run(0.3);
  // Drops the writes made so far, so those examined below come from the pause.
  clear_calls();
  world->set_paused(true);
  EXPECT_EQ(user().UserData_Apple, apples + 120);
  // The record was saved with the apples in it before the game-wide save began (which writes
  // the record, then the tutorial).
  const auto& names = writer->names;
  const auto game_save = std::find(names.begin(), names.end(), "JsonData_14_Tutorial");
  ASSERT_NE(game_save, names.end());
  // Two writes of the record before the tutorial's: the payout's own save and the one that opens
  // the game-wide save. A single write would mean that the payout was not saved by itself.
  EXPECT_GE(std::count(names.begin(), game_save, kUserFile), 2);
  const auto paid = std::find(names.begin(), names.end(), kUserFile);
  // Names and contents run in parallel, so the position of the first record write finds its text,
  // which must already hold the 120 apples.
  const std::string record = writer->contents[static_cast<std::size_t>(paid - names.begin())].dump();
  EXPECT_NE(record.find("\"UserData_Apple\":" + std::to_string(apples + 120)), std::string::npos) << record;
  world->set_paused(false);
  // Long enough for the flyers to finish after the pause. A second payment on landing would show
  // as 240 more.
  run(3);
  EXPECT_EQ(r().Value_Apple, apples + 120);
  EXPECT_EQ(shown(pool().List_Item_CounterReward_Apple), 0);
}

TEST_F(ResourcesTest, MinigamePaysTwentyApplesPerWholeHonorWithAFloatingText) {
  user().UserData_Honor = r().Value_Honor = 37.9;
  const int apples = r().Value_Apple;
  r().Get_MinigameReward();
  EXPECT_GE(r().MinigameReward_Apple, 5);
  EXPECT_LE(r().MinigameReward_Apple, 10);
  // Time for the whole burst: 0.05 s a flyer, then the wait and the flight. With 10 flyers that is
  // 1.65 s.
  run(0.05 * r().MinigameReward_Apple + 0.5 + 0.65);
  // The fraction of 37.9 is dropped before multiplying: 37 * 20 = 740, not 758.
  EXPECT_EQ(r().Value_Apple, apples + 740);
  auto* texts = Pooling_UI_Item::instance(*world);
  ASSERT_EQ(shown(texts->List_UI_Item_Text), 1);
  auto* floating = texts->List_UI_Item_Text.front()->get_component<UI_GetItemText>();
  EXPECT_EQ(floating->text->text(), "+ 740");
  run(1.6);
  EXPECT_EQ(shown(texts->List_UI_Item_Text), 0);  // risen and hidden
}

TEST_F(ResourcesTest, AFloatingHonorTextShowsOneDecimalAndZeroAsZero) {
  auto* floating = Pooling_UI_Item::instance(*world)->List_UI_Item_Text.front()->get_component<UI_GetItemText>();
  // Inside this loop, shown is the expected label and hides the fixture's method of that name. The
  // labels follow the same rounding as the honor on the bar.
  for (auto [value, shown] : {std::pair{0.0, "+ 0"}, {12.25, "+ 12.3"}, {2.5, "+ 2.5"}, {3.0, "+ 3"}}) {
    floating->object().set_active(true);
    floating->GetText(value);
    EXPECT_EQ(floating->text->text(), shown);
  }
}

TEST_F(ResourcesTest, MinigameRewardTruncatesHonorAndSaturates) {
  struct Case {
    double honor;
    int paid;
  };
  // 7.99 pays 7 * 20 = 140 and 0.99 pays nothing. 1e12 would pay 2e13, far over an int, and stops
  // at 2147483647.
  for (const Case& c : {Case{7.99, 140}, Case{0.99, 0}, Case{1e12, 2147483647}}) {
    SCOPED_TRACE(c.honor);
    user().UserData_Honor = r().Value_Honor = c.honor;
    // From a zero balance the result is the payment itself, with no second limit from the
    // addition.
    r().Value_Apple = 0;
    user().UserData_Apple = 0;
    r().Get_MinigameReward();
    run(0.05 * r().MinigameReward_Apple + 0.5 + 0.65);
    EXPECT_EQ(r().Value_Apple, c.paid);
    // Lets the floating text finish, so the next case does not start with it still up.
    run(1.6);
  }
}

TEST_F(ResourcesTest, TrainRewardCreditsItsCurrencySavesOnceAndResetsTheTrain) {
  Data_Hair_Train& train = *HairManager::instance(*world)->_Train;
  // Paying out: the tap area is off and the marker shows until the credit.
  const auto paying = [&] {
    // Puts the train in the state opposite to rest on each point, so at_rest proves that the
    // credit restored it. The marker may be missing, hence the null checks in both helpers.
    train.set_tap_area(false);
    if (train.m_Train_Reward) train.m_Train_Reward->set_active(true);
    train.object().transform().local_scale = {0.9, 0.9, 1};
  };
  const auto at_rest = [&] {
    EXPECT_TRUE(train.tap_area());
    if (train.m_Train_Reward) {
      EXPECT_FALSE(train.m_Train_Reward->active_self());
    }
    EXPECT_EQ(train.object().transform().local_scale.x, -0.9);
  };
  paying();
  r().Get_TrainAdventure_Reward(2, 15);
  // Set after the reward has started, so the zero expected below has to come from the credit and
  // not from the call above.
  user().UserData_TrainAdventure_Time = 12;
  clear_calls();
  run(0.05 * r().Train_Reward_Count + 0.5 + 0.65);
  EXPECT_EQ(user().UserData_Wool, 15);
  EXPECT_EQ(r().Text_Wool->text(), "15");
  EXPECT_EQ(writes(kUserFile), 1);
  EXPECT_EQ(user().UserData_TrainAdventure_Time, 0);
  at_rest();

  const int apples = r().Value_Apple;
  paying();
  // Type 3 credits neither apples nor wool, but the sequence still runs to its end: the train is
  // reset, the type returns to 0 and the record is saved once.
  r().Get_TrainAdventure_Reward(3, 15);
  clear_calls();
  run(0.05 * r().Train_Reward_Count + 0.5 + 0.65);
  EXPECT_EQ(r().Value_Apple, apples);
  EXPECT_EQ(user().UserData_Wool, 15);
  EXPECT_EQ(r().Train_Reward_Type, 0);
  at_rest();
  EXPECT_EQ(writes(kUserFile), 1);
}

}  // namespace
}  // namespace pawspa::testing
