// The store window on the shipped store rows and designs: the countdown texts and the free gifts
// by day, the honor gates, the packs by kind and their limits, the booster and cool-down labels
// that the store's timers refresh, purchases through the ad dispatcher with their confirmation,
// and a pack whose ad is reported after the window closed.
#include <gtest/gtest.h>

#include "engine/text/datetime_format.h"
#include "engine/text/text_format.h"
#include "engine/ui/popup.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manager.h"
#include "game/core/ui_system_message.h"
#include "game/progression/spa_fixture.h"
#include "game/services/ad_manager.h"
#include "game/services/store_manager.h"
#include "game/services/store_texts.h"
#include "game/services/ui_store.h"

namespace pawspa::testing {
namespace {

// Checks the store from its text helpers up to whole purchases. The first test calls the countdown
// and gift functions directly; the rest set the honor, the day, the counts or the timers in the
// tables, open the window and read its labels and buttons. Purchases start from a row's button: a
// free gift pays at the press, while an ad pack waits until the dispatcher completes its reward.
// Values are set before open() because that is when the rows are expected to take them up.
TEST(StoreTexts, CountdownsAndGiftsByDay) {
  struct Countdown {
    double seconds;
    const char* booster;
    const char* cooldown;
  };
  // The booster shows its two largest units, the cool-down only minutes and seconds. So 3661
  // seconds read "1h 1m" and "1m 1s", and 25 full hours leave the cool-down at "0m 0s". Fractions
  // are cut off: at half a second the booster text is already empty.
  for (const Countdown& c : {Countdown{25 * 3600, "1d 1h", "0m 0s"}, Countdown{3661, "1h 1m", "1m 1s"},
                             Countdown{3725, "1h 2m", "2m 5s"}, Countdown{61, "1m 1s", "1m 1s"},
                             Countdown{5, "5s", "0m 5s"}, Countdown{0.5, "", "0m 0s"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(booster_countdown(c.seconds), c.booster);
    EXPECT_EQ(cooldown_countdown(c.seconds), c.cooldown);
  }
  struct Gift {
    int day, apples, wool;
  };
  // Days below 1 give the same as day 1, and from day 11 on the gifts no longer grow: day 40
  // equals day 11. Wool has already reached its 30 by day 6, while apples are still at 5000.
  for (const Gift& g : {Gift{-3, 1000, 5}, Gift{0, 1000, 5}, Gift{1, 1000, 5}, Gift{2, 1000, 10}, Gift{3, 2000, 15},
                        Gift{6, 5000, 30}, Gift{11, 10000, 30}, Gift{40, 10000, 30}}) {
    SCOPED_TRACE(g.day);
    EXPECT_EQ(free_apple_gift(g.day), g.apples);
    EXPECT_EQ(free_wool_gift(g.day), g.wool);
  }
}

class StoreWindow : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    // The window is tested as in a started game with the tutorial done. A test that needs an
    // earlier state has to undo these two after SetUp().
    gm().isGameInitialize = true;
    world->prefs().set_int("TutorialFinish", 1);
  }
  // Also called while the window is already open, to have the rows take up values changed since
  // the last call.
  UI_Store& open() {
    ResourcesManager::instance(*world)->Popup_Open_Store();
    auto* s = UI_Store::instance(*world);
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // Valid only while the window exists, and so are apple() and wool(), which go through it. They
  // look the window up at each call, so nothing stale is kept across a reopening.
  UI_Store& window() { return *UI_Store::instance(*world); }
  UI_Store_Item_Apple& apple(int k) { return *window().List_Store_Apple.at(static_cast<std::size_t>(k)); }
  UI_Store_Item_Wool& wool(int k) { return *window().List_Store_Wool.at(static_cast<std::size_t>(k)); }
  Json_Store& store() { return tables().store; }
  Data_User& user() { return tables().user_data.UserData; }
  ResourcesManager& r() { return *ResourcesManager::instance(*world); }
  std::string text(const char* key) { return Json_TextData::instance(*world)->GetTextData(key); }
  // Reads the object's own flag and not its parents', so a row on the tab that is out of sight can
  // still count as shown. A null object counts as not shown.
  static bool shown(engine::GameObject* o) { return o && o->active_self(); }
  static bool pressable(engine::GameObject* o) { return o && o->get_component<engine::Button>()->interactable; }
  // A failed ASSERT leaves only this helper, not the test that called it, so the lines after a
  // press still run.
  static void press(engine::GameObject* o) { ASSERT_TRUE(o->get_component<engine::Button>()->click()); }
  engine::Popup* confirmation() { return engine::popups(*world).find(UI_Store::kConfirmPopup); }
  // Needs the confirmation to be up, since the lookup is dereferenced unchecked.
  UI_Store_Confirm& confirm() { return *confirmation()->window<UI_Store_Confirm>(); }
};

TEST_F(StoreWindow, ApplePacksOpenByHonorAndShowTheirKind) {
  struct Case {
    double honor;
    bool open1, open2, open3;
  };
  // The limits are 300, 500 and 800 honor and they are inclusive: 299.9 still locks the first pack
  // and exactly 300 opens it.
  for (const Case& c : {Case{299.9, false, false, false}, Case{300, true, false, false}, Case{500, true, true, false},
                        Case{800, true, true, true}}) {
    SCOPED_TRACE(c.honor);
    r().Value_Honor = c.honor;
    open();
    const bool open[] = {c.open1, c.open2, c.open3};
    // Packs 1 to 3 are the ones gated here; pack 0 is left out, hence the k - 1 into the array.
    // The open look and the locked look must never be seen together.
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(shown(apple(k).EnoughHonor), open[k - 1]) << k;
      EXPECT_EQ(shown(apple(k).noEnoughHonor), !open[k - 1]) << k;
    }
  }
  // Kinds 1 and 2: the row's amount and the ad label.
  EXPECT_EQ(apple(0).value, 3000);
  EXPECT_EQ(apple(0).Store_Value->text(), "<sprite=0>3000");
  EXPECT_EQ(apple(0).Store_Price->text(), text("Shop_Watch_Ad"));
  EXPECT_TRUE(pressable(apple(0).Btn_Buy));
  EXPECT_EQ(apple(2).value, 20000);
  EXPECT_EQ(apple(2).Store_Price->text(), text("Shop_Watch_Ad"));
  EXPECT_FALSE(shown(&apple(2).AD_Count->object()));
  // The locked look's button tells the honor needed.
  r().Value_Honor = 0;
  // The loop left the honor at 800 with all packs open, so it is set to 0 and the window reopened
  // to bring back the locked look.
  open();
  press(apple(3).noEnoughHonor);
  EXPECT_EQ(gm().sent_messages().back(), "honor 800");
  EXPECT_FALSE(shown(window().Button_Restore));
}

TEST_F(StoreWindow, FreeGiftsFollowTheDayUpToTheirLimitAndComeBackNextDay) {
  user().UserData_Hair_Open = 1;
  struct Case {
    int day, apples, wool;
  };
  for (const Case& c : {Case{0, 1000, 5}, Case{1, 1000, 5}, Case{2, 1000, 10}, Case{3, 2000, 15}, Case{11, 10000, 30}}) {
    SCOPED_TRACE(c.day);
    user().UserData_D_Day = c.day;
    // The limit is one a day, so each round sets the counts back to 0; otherwise the second round
    // would already find the gifts taken.
    store().List_Data_Store_Apple[4].Shop_Buy_Count = 0;
    store().List_Data_Store_Wool[4].Shop_Buy_Count = 0;
    open();
    EXPECT_EQ(apple(4).value, c.apples);
    EXPECT_EQ(wool(4).value, c.wool);
    EXPECT_EQ(apple(4).Store_Price->text(), text("Shop_Price_114"));
    // Read before the press, because the stocks grow from round to round and only the difference
    // tells what this gift paid.
    const int apples = r().Value_Apple, wools = r().Value_Wool;
    press(apple(4).Btn_Buy);
    EXPECT_EQ(r().Value_Apple, apples + c.apples);
    EXPECT_EQ(confirm().Text_Value->text(), "<sprite=0>+ <color=#FF0000>" + std::to_string(c.apples) + "</color>");
    EXPECT_EQ(confirm().Text_Value->sprite_set, "Sprites/Icons_Apple");
    // The wool rows belong to the second tab, so the test goes there before it presses one.
    window().SelectMenu(1);
    press(wool(4).Btn_Buy);
    EXPECT_EQ(r().Value_Wool, wools + c.wool);
    EXPECT_EQ(confirm().Text_Value->sprite_set, "Sprites/Icons_Wool");
  }
  // At the limit (one a day): the texts of a gift taken, and the buttons gone.
  EXPECT_EQ(store().List_Data_Store_Apple[4].Shop_Buy_Count, 1);
  EXPECT_EQ(apple(4).Store_Value->text(), "");
  EXPECT_EQ(apple(4).Store_Price->text(), text("Shop_Message_02"));
  EXPECT_FALSE(shown(apple(4).Btn_Buy));
  EXPECT_EQ(wool(4).Store_Value->text(), text("Shop_Sold"));
  EXPECT_EQ(wool(4).Store_Price->text(), text("Shop_Message_01"));
  EXPECT_FALSE(shown(wool(4).Btn_Buy));
  // Row 4 of the apple list is entry 5 of the saved table. The default of -1 keeps a missing field
  // from passing as a count.
  EXPECT_EQ(saved("JsonData_20_Shop")[5].value("Shop_Buy_Count", -1), 1);  // saved at the purchase
  const int apples = r().Value_Apple;
  // Calls the handler directly because the button is hidden by now. The limit must hold in the
  // purchase itself and not just in the look of the row.
  apple(4).Buy_Item();  // a gift at its limit ignores its button
  EXPECT_EQ(r().Value_Apple, apples);

  // The next day the counts start again.
  auto& tm = *TimeManager::instance(*world);
  // Moves the last login back by a day instead of moving the clock on, so Check_DayChange() sees a
  // new day. That clears the counts and raises the day from 11 to 12.
  tm.prev_login_time = engine::format_general(tm.current_ServerTime.add_days(-1));
  tm.Check_DayChange();
  open();
  EXPECT_EQ(apple(4).value, 10000);  // day 12
  EXPECT_TRUE(shown(apple(4).Btn_Buy));
  press(apple(4).Btn_Buy);
  // The count from before the day change still serves as the base, so this also shows that the
  // change of day itself paid nothing.
  EXPECT_EQ(r().Value_Apple, apples + 10000);
}

// The hidden buy button of a gift at its limit leaves the gift's message in sight.
TEST_F(StoreWindow, GiftsAtTheirLimitShowTheirMessagesWithTheButtonsGone) {
  user().UserData_Hair_Open = 1;
  user().UserData_D_Day = 3;
  for (auto* list : {&store().List_Data_Store_Apple, &store().List_Data_Store_Wool})
    (*list)[4].Shop_Buy_Count = (*list)[4].Shop_Buy_Max_Count;
  open();
  // Unlike shown(), this takes the parents into account: a label placed under the hidden buy
  // button would fail here although its own flag is on.
  const auto seen = [](engine::Label* l) { return l && l->object().active_in_hierarchy(); };
  EXPECT_FALSE(shown(apple(4).Btn_Buy));
  EXPECT_EQ(apple(4).Store_Value->text(), "");
  EXPECT_EQ(apple(4).Store_Price->text(), text("Shop_Message_02"));
  EXPECT_TRUE(seen(apple(4).Store_Price));
  // Has to come before the wool checks, since labels on a tab that is not selected are not active
  // in the hierarchy.
  window().SelectMenu(1);
  EXPECT_FALSE(shown(wool(4).Btn_Buy));
  EXPECT_EQ(wool(4).Store_Value->text(), "Sold");
  EXPECT_EQ(wool(4).Store_Price->text(), text("Shop_Message_01"));
  EXPECT_TRUE(seen(wool(4).Store_Value));
  EXPECT_TRUE(seen(wool(4).Store_Price));
}

// The honor toast of a locked pack names the honor needed, in every language; it once read as
// honor received.
TEST_F(StoreWindow, ALockedPackTellsTheHonorItNeedsInEveryLanguage) {
  // Indexed by the language number given to Trans_Location(), so the order matters: 1 is English
  // and 4 is Simplified Chinese. These are the sentences that must not appear.
  const char* const received[Json_TextData::kLanguageCount] = {"명예 {0}을 받았어요!",
                                                               "You got {0} honor!",
                                                               "¡Conseguiste {0} de honor!",
                                                               "Vous avez reçu {0} d'honneur !",
                                                               "获得了{0}点荣誉！",
                                                               "獲得了{0}點榮譽！",
                                                               "Du hast {0} Ehre bekommen!",
                                                               "Hai ottenuto {0} di onore!",
                                                               "名誉を{0}手に入れました！",
                                                               "Você ganhou {0} de honra!",
                                                               "Anda mendapat {0} kehormatan!",
                                                               "ได้รับเกียรติ {0}!",
                                                               "Вы получили честь: {0}!",
                                                               "Bạn nhận được {0} danh dự!"};
  for (int lang = 0; lang < Json_TextData::kLanguageCount; ++lang) {
    SCOPED_TRACE(lang);
    Json_TextData::instance(*world)->Trans_Location(lang);
    // Keeps pack 1 locked in each round, as it opens at 300.
    r().Value_Honor = 0;
    open();
    press(apple(1).noEnoughHonor);
    auto* toast = gm().SystemMessage->get_component<UI_SystemMessage>();
    ASSERT_NE(toast, nullptr);
    const std::string shown = toast->message->text();
    EXPECT_NE(shown.find(std::to_string(apple(1).honor_low)), std::string::npos) << shown;
    // The old sentence is filled in with the same number before the search. With its bare {0} it
    // could never match and the check would always pass.
    EXPECT_EQ(shown.find(engine::format(received[lang], {apple(1).honor_low})), std::string::npos) << shown;
    if (lang == 1) {
      EXPECT_NE(shown.find("need"), std::string::npos) << shown;
    }
    // Closes the window so that the next round opens it afresh under the next language.
    engine::popups(*world).hide(UI_Store::kPopup);
  }
}

TEST_F(StoreWindow, TheBoosterAndACooldownCountDownAndTheTimersRefreshTheWindow) {
  // Both values lie right on a step of their text, so the first short run already shows: 25 hours
  // fall to "1d 0h", and 3725 seconds, which are 1h 2m 5s, go from "2m 5s" to "2m 4s".
  store().Data_BoosterPack.Shop_Remaintime = 25 * 3600;
  store().List_Data_Store_Apple[0].Shop_Remaintime = 3725;
  open();
  run(0.05);
  UI_Store_Item_BoosterPack& booster = *window().Store_BoostPack;
  EXPECT_EQ(booster.Store_Price->text(), "1d 0h");  // a little under 25 hours now
  EXPECT_FALSE(pressable(booster.Btn_Buy));
  EXPECT_EQ(apple(0).Store_Price->text(), "2m 4s");
  EXPECT_FALSE(pressable(apple(0).Btn_Buy));
  EXPECT_FALSE(shown(window().Apple_Ad_Point));  // its cool-down runs

  // Leaves less time than the next run lasts, so both timers end while the window stays open.
  // There is no second open() here: the labels and buttons must be refreshed by the timers.
  store().Data_BoosterPack.Shop_Remaintime = 0.05;
  store().List_Data_Store_Apple[0].Shop_Remaintime = 0.05;
  run(0.2);
  EXPECT_EQ(booster.Store_Price->text(), text("Shop_Price_Booster"));
  EXPECT_TRUE(pressable(booster.Btn_Buy));
  EXPECT_EQ(apple(0).Store_Price->text(), text("Shop_Watch_Ad"));
  EXPECT_TRUE(pressable(apple(0).Btn_Buy));
  EXPECT_TRUE(shown(window().Apple_Ad_Point));
  EXPECT_FALSE(shown(window().Wool_Ad_Point));  // the salon is closed
}

TEST_F(StoreWindow, TabsAndTheWoolTabWaitForTheSalon) {
  open();
  EXPECT_FALSE(shown(&window().Button_Wool->object()));
  engine::popups(*world).hide(UI_Store::kPopup);
  user().UserData_Hair_Open = 1;
  open();
  EXPECT_TRUE(shown(&window().Button_Wool->object()));
  window().SelectMenu(1);
  EXPECT_FALSE(shown(window().Menu_Apple));
  EXPECT_TRUE(shown(window().Menu_Wool));
  // Sprite 1 marks the selected tab and sprite 0 the other one.
  EXPECT_EQ(window().Button_Wool->sprite, window().Menu_Wool_Sprite[1]);
  EXPECT_EQ(window().Button_Apple->sprite, window().Menu_Apple_Sprite[0]);
  // A number without a tab is ignored and leaves the current tab selected.
  window().SelectMenu(7);  // nothing
  EXPECT_TRUE(shown(window().Menu_Wool));
  window().SelectMenu(0);
  EXPECT_TRUE(shown(window().Menu_Apple));
  EXPECT_FALSE(shown(window().Menu_Wool));
}

TEST_F(StoreWindow, AnAdPackPaysThroughTheDispatcherAndConfirmsInTheLanguage) {
  Json_TextData::instance(*world)->Trans_Location(4);  // Simplified Chinese
  // Exactly the honor that pack 2 asks for, so its buy button can be used.
  r().Value_Honor = 500;
  open();
  auto& ads = *ADManager::instance(*world);
  const int apples = r().Value_Apple;
  press(apple(2).Btn_Buy);
  EXPECT_EQ(ads.AD_Placement, ADType::Store_Apple);
  // The row's number travels as the videoId and tells the dispatcher which pack to pay.
  EXPECT_EQ(ads.videoId, 2);
  EXPECT_EQ(r().Value_Apple, apples);  // nothing before the ad is watched
  // Completes the reward directly, without the SDK bridge and its answer.
  ads.List_Reward_Complete();
  EXPECT_EQ(r().Value_Apple, apples + 20000);
  // The default of -1 proves that the payment wrote the key: a missing key would not read as 0.
  EXPECT_EQ(world->prefs().get_int("apple_2", -1), 0);
  ASSERT_NE(confirmation(), nullptr);
  EXPECT_EQ(confirm().complete_Text->text(), "获得奖励！");
  EXPECT_EQ(confirm().Text_Value->text(), "<sprite=0>+ <color=#FF0000>20000</color>");
  EXPECT_FALSE(shown(confirm().Package_Text));
  // The other ad rows must follow the language as well, not only the confirmation.
  EXPECT_EQ(apple(0).Store_Price->text(), "查看广告");
}

TEST_F(StoreWindow, AnAdReportedAfterTheWindowClosedIsPaidOnceFromItsRow) {
  user().UserData_Hair_Open = 1;
  open().SelectMenu(1);
  auto& ads = *ADManager::instance(*world);
  press(wool(1).Btn_Buy);
  // Closed between the request and the reward, so the rows of the window are gone and wool(1) may
  // no longer be used. The 80 wool has to come from the stored row.
  engine::popups(*world).hide(UI_Store::kPopup);
  const int wools = r().Value_Wool;
  ads.List_Reward_Complete();
  EXPECT_EQ(r().Value_Wool, wools + 80);
  EXPECT_EQ(confirmation(), nullptr);  // no confirmation without the window
  EXPECT_TRUE(ads.rows.back().run);
  EXPECT_EQ(world->prefs().get_int("wool_1", -1), 0);
  // Lets the world run on, to show that the finished reward row is not paid a second time later.
  settle();
  EXPECT_EQ(r().Value_Wool, wools + 80);
}

}  // namespace
}  // namespace pawspa::testing
