// The sales stand window and the wig windows on the shipped tables: moving wigs from stock onto a
// slot, unlocking by honor and the stand chapter, selection during a tutorial, the wig press's
// order, learning, the price upgrade, the craft window's range, price and refusals, the ad's
// time cut (also with the window closed), the countdown texts, the field's purchase and the
// stand tap's Aily arrow.
#include <gtest/gtest.h>

#include "engine/ui/popup.h"
#include "game/core/resources_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/hair/calcuration_wig.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/ui_salestand.h"
#include "game/rooms/hair/ui_salestand_popups.h"
#include "game/rooms/hair/ui_salestand_wig_craft.h"
#include "game/rooms/hair/ui_salestand_wig_detail.h"
#include "game/services/ad_manager.h"
#include "support/tutorial_probe.h"

namespace pawspa::testing {
namespace {

// Drives the stand window, its wig detail and craft windows and the field's purchase popups by
// calling the handlers behind their buttons. The helpers write table rows first and then open the
// windows, so that these draw the prepared state. Results are read from the rows, the widgets, the
// toasts and the saved files. The fixture starts with the three tutorial chapters done, ten wigs
// per slot and plenty of honor, and a test takes back just what it needs. All windows share the
// same tables, so a change made behind an open window needs a refresh or a reopening to show.
class SalestandWindow : public SpaFixture {
 protected:
  void SetUp() override {
    SpaFixture::SetUp();
    popups().hide_all();
    testsupport::hide_tutorial(*world);
    HairManager::instance(*world)->Cheat_HairOpen();
    gm().isGameInitialize = true;
    gm().isTutorial = false;
    for (int chapter : {180, 190, 200}) chapter_done(chapter, true);
    capacity(10);
    res().Value_Honor = 10000;
  }
  engine::PopupLayer& popups() { return engine::popups(*world); }
  ResourcesManager& res() { return *ResourcesManager::instance(*world); }
  std::vector<Data_Wig>& wigs() { return tables().hair_wig.List_Hair_Wig; }
  std::vector<Data_Salestand>& slots() { return tables().salestand_item.List_Salestand_Item; }
  // Wig ids start at 100, so wig 102 is row 2. An id outside the table makes at() throw.
  Data_Wig& wig(int id) { return wigs().at(static_cast<std::size_t>(id - 100)); }
  // A chapter has several rows and all of them get the same mark. The id must exist, since the
  // result of chapter() is dereferenced unchecked.
  void chapter_done(int id, bool done) {
    for (auto& r : *tables().tutorial.chapter(id)) r.Tutorial_Get = done ? 1 : 0;
  }
  // Owns the stand look whose ability is `n` (5, 10, 20, 40), or none for 0.
  void capacity(int n) {
    // The other looks are cleared in the same pass, so the capacity of an earlier case does not
    // linger.
    for (auto& look : tables().hair_object.List_Hair_SaleStand) look.Hair_get = look.Hair_add_ability == n ? 1 : 0;
  }
  // Raises the level to at least 1 but keeps a higher one, and overwrites the stock. It changes
  // the rows in memory only; nothing is saved here.
  void learn(int id, int stock) {
    wig(id).Hair_Wig_Open = 1;
    wig(id).Hair_Wig_Get = 1;
    wig(id).Hair_Wig_Lv = std::max(wig(id).Hair_Wig_Lv, 1);
    wig(id).Hair_Wig_Value = stock;
  }
  // Throws when the window is missing, so that a test fails with a message instead of using a null
  // pointer. The reference is meant for use while the window is open.
  UI_Salestand& open() {
    popups().show(UI_Salestand::kPopup);
    world->frame(kFrame);
    auto* w = UI_Salestand::open_window(*world);
    if (!w) throw std::runtime_error("the stand window did not open");
    return *w;
  }
  // Null while the window is closed. The entry and press helpers below dereference it, so they
  // need an open window.
  UI_Salestand* window() { return UI_Salestand::open_window(*world); }
  UI_Salestand_Item_Sale& entry(int id) { return *window()->entry_of(id); }
  void press_slot(int k) { window()->List_Stand_Item.at(static_cast<std::size_t>(k))->button->click(); }
  // Calls the handler directly and so gets past a disabled button, which lets a test press a
  // locked wig.
  void press_wig(int id) { entry(id).Open_Wig_Detail(); }
  UI_Salestand_Wig_Detail* detail() { return UI_Salestand_Wig_Detail::open_window(*world); }
  // Opens the stand window only if there is none. No slot may be selected, because the press would
  // then go to the slot and not to the detail window.
  UI_Salestand_Wig_Detail& open_detail(int id) {
    if (!window()) open();
    press_wig(id);
    if (!detail()) throw std::runtime_error("the detail window did not open");
    return *detail();
  }
  UI_Salestand_Wig_Craft& open_craft(int id) {
    open_detail(id).Button_Craft();
    world->frame(kFrame);
    return *UI_Salestand_Wig_Craft::instance(*world);
  }
  const std::string& last_toast() { return gm().sent_messages().back(); }
  std::string text(const std::string& key) { return Json_TextData::instance(*world)->GetTextData(key); }
  // Reports the reward as earned without playing an ad, so a test can place the moment of the
  // reward exactly.
  void watch_ad() { ADManager::instance(*world)->List_Reward_Complete(); }
  // A press and release on the stand in the room, with a stand look owned.
  void tap_stand() {
    auto& stand = *HairManager::instance(*world)->stand();
    stand.isEnable = true;
    engine::PointerEvent e;
    e.over = true;
    stand.on_pointer_down(e);
    stand.on_pointer_up(e);
  }
};

TEST_F(SalestandWindow, APressMovesAtMostFiveWigsUpToTheCapacityAndClosesTheWindow) {
  struct Case {
    const char* what;
    int capacity, slot_id, slot_value, stock;
    int want_id, want_value, want_stock;
    bool closes;
  };
  // The number moved is the smallest of 5, the stock and the room left in the slot. With 7 of 10
  // filled and 8 in stock that is 3, giving 10 on the slot and 5 in stock; an empty slot with 9 in
  // stock takes 5 and leaves 4. When nothing can move, the rows stay as they are, the slot is
  // deselected and the window remains open.
  const Case cases[] = {
      {"slot with 7, stock 8", 10, 100, 7, 8, 100, 10, 5, true},
      {"empty slot, stock 3", 10, -1, 0, 3, 100, 3, 0, true},
      {"empty slot, stock 9", 10, -1, 0, 9, 100, 5, 4, true},
      {"full slot: deselected", 10, 100, 10, 4, 100, 10, 4, false},
      {"another wig's slot: deselected", 10, 101, 2, 4, 101, 2, 4, false},
      {"capacity 0: the slot keeps no id", 0, -1, 0, 3, -1, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    popups().hide_all();
    capacity(c.capacity);
    learn(100, c.stock);
    // Slot, stock and capacity are all set before the window opens, so it draws this case and not
    // the previous one.
    slots()[2] = {2, c.slot_id, c.slot_value};
    open();
    press_slot(2);
    ASSERT_EQ(window()->select_id, 2);
    press_wig(100);
    EXPECT_EQ(slots()[2].Salestand_Item_Index, c.want_id);
    EXPECT_EQ(slots()[2].Salestand_Item_Value, c.want_value);
    EXPECT_EQ(wig(100).Hair_Wig_Value, c.want_stock);
    EXPECT_EQ(!popups().is_visible(UI_Salestand::kPopup), c.closes);
    if (!c.closes) {
      EXPECT_EQ(window()->select_id, -1);
    }
    if (c.closes) {
      // Both files are checked, because a move changes two tables: if only one were saved, wigs
      // would be lost or doubled after a restart.
      EXPECT_EQ(saved("JsonData_10_Salestand_Item").at(2).at("Salestand_Item_Value"), c.want_value);
      EXPECT_EQ(saved("JsonData_09_Hair_Wig").at(0).at("Hair_Wig_Value"), c.want_stock);
      EXPECT_TRUE(HairManager::instance(*world)->stand()->Wig_Stand.at(2)->active_self()) << "the room's display";
    }
    slots()[2] = {2, -1, 0};
  }
}

TEST_F(SalestandWindow, AWigStandsOnOneSlotOnlyAndAWigWithoutStockIsRefused) {
  learn(100, 6);
  // Wig 100 already stands on slot 0, so pressing it for slot 1 must neither move stock nor drop
  // the selection.
  slots()[0] = {0, 100, 2};
  open();
  press_slot(1);
  press_wig(100);
  EXPECT_EQ(slots()[1].Salestand_Item_Index, -1) << "nothing happens";
  EXPECT_EQ(window()->select_id, 1) << "the selection stays";
  EXPECT_TRUE(popups().is_visible(UI_Salestand::kPopup));

  // Counted beforehand so that the check below proves exactly one new toast.
  const auto toasts = gm().sent_messages().size();
  press_wig(101);  // not learned
  EXPECT_EQ(window()->select_id, -1);
  ASSERT_EQ(gm().sent_messages().size(), toasts + 1);
  EXPECT_EQ(last_toast(), text("Popup_Wig_Message_01"));
}

TEST_F(SalestandWindow, DuringATutorialTheSelectedSlotStays) {
  // With chapter 190 open, choosing a slot leads on to its second step.
  chapter_done(190, false);
  open();
  gm().isTutorial = true;
  press_slot(0);
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Sale_Wig_Step2");
  // Outside a tutorial a second press on the same slot deselects it, as the end of this test
  // shows; here it would leave the guided step without a slot.
  press_slot(0);
  EXPECT_EQ(window()->select_id, 0) << "no deselect";
  press_slot(3);
  EXPECT_EQ(window()->select_id, 0) << "no move";
  EXPECT_TRUE(window()->List_Stand_Item[0]->Select->active_self());
  EXPECT_FALSE(window()->List_Stand_Item[3]->Select->active_self());
  gm().isTutorial = false;
  press_slot(3);
  EXPECT_EQ(window()->select_id, 3);
  press_slot(3);
  EXPECT_EQ(window()->select_id, -1);
  // The id and the pointer to the selected slot are cleared together.
  EXPECT_EQ(window()->Select_Stand_Item, nullptr);
}

TEST_F(SalestandWindow, TheFirstWigUnlocksOnHonorAloneTheOthersAlsoWaitForTheStandChapter) {
  chapter_done(200, false);
  // One point short of the need, to test the edge of the honor condition.
  res().Value_Honor = wig(100).Hair_Wig_Need_Honor - 1;
  open();
  EXPECT_FALSE(entry(100).button->interactable);
  EXPECT_TRUE(entry(100).Wig_Lock->active_self());
  EXPECT_EQ(wig(100).Hair_Wig_Open, 0);

  // The unlock happens when the entries are drawn, so the window is closed and opened again after
  // the honor is raised.
  popups().hide_all();
  res().Value_Honor = 100000;
  open();
  EXPECT_TRUE(entry(100).button->interactable);
  EXPECT_FALSE(entry(100).Wig_Lock->active_self());
  EXPECT_EQ(wig(100).Hair_Wig_Open, 1);
  EXPECT_EQ(saved("JsonData_09_Hair_Wig").at(0).at("Hair_Wig_Open"), 1) << "saved at the first drawing";
  EXPECT_FALSE(entry(101).button->interactable) << "whatever the honor";
  EXPECT_EQ(wig(101).Hair_Wig_Open, 0);
  // Unlocked and learned are separate flags: wig 100 is open now and its button works, but its
  // icon stays grey until it is learned.
  EXPECT_LT(entry(100).Item_icon->color.r, 1.0) << "not learned: grey";

  const auto toasts = gm().sent_messages().size();
  // The button is disabled, so this reaches the handler directly; it answers with a toast and
  // opens no detail window.
  press_wig(101);
  ASSERT_EQ(gm().sent_messages().size(), toasts + 1) << "the honor toast";
  EXPECT_EQ(detail(), nullptr);

  popups().hide_all();
  chapter_done(200, true);
  open();
  EXPECT_TRUE(entry(101).button->interactable);
  EXPECT_EQ(wig(101).Hair_Wig_Open, 1);
}

TEST_F(SalestandWindow, AWigPressWithoutASlotOpensTheDetailWindowInItsOrder) {
  learn(100, 0);
  // A remaining craft time above 0 is enough to show the wig as crafting.
  wig(100).Hair_Wig_Craft_Time = 50;
  chapter_done(200, false);
  open();
  EXPECT_TRUE(entry(100).Crafting_Icon->active_self());
  press_wig(100);
  EXPECT_EQ(detail(), nullptr) << "a crafting wig opens nothing before the stand chapter";

  // Chapter 200 done lets the crafting wig open its detail window, and chapter 180 undone makes
  // that window show the craft steps.
  chapter_done(180, false);
  chapter_done(200, true);
  // Clears the quests below 109, which makes 109 the current one.
  for (auto& q : tables().aily_quest.List_AilyQuest) q.Aily_Clear_Check = q.index < 109 ? 1 : 0;
  GuideQuestManager::instance(*world)->isAily = true;
  press_wig(100);
  ASSERT_NE(detail(), nullptr);
  EXPECT_TRUE(detail()->GuideArrow->active_self()) << "Aily quest 109's arrow";
  EXPECT_TRUE(detail()->Field_Learnend->active_self());
  EXPECT_TRUE(detail()->crafting_shown());
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Craft_Wig_Step4") << "the first wig is learned";
  popups().hide(UI_Salestand_Wig_Detail::kPopup);
  // Taking the learned mark back and redrawing the entries sends the same press to the learning
  // step instead of the craft step.
  wig(100).Hair_Wig_Get = 0;
  res().Value_Honor = 100000;
  window()->Refresh_Wig();
  press_wig(100);
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Craft_Wig_Step3");
}

TEST_F(SalestandWindow, LearningPaysTheExactPriceAndTheLearnedPanelShowsTheNextLevel) {
  // Unlocked but not learned, so the detail window shows its learning panel.
  wig(100).Hair_Wig_Open = 1;
  auto& d = open_detail(100);
  EXPECT_TRUE(d.Field_Learning->active_self());
  EXPECT_EQ(d.Wig_Name->text(), text("Wig_01"));
  EXPECT_EQ(d.Wig_Content->text(), text("Wig_01_Content"));
  EXPECT_EQ(d.Text_Field_01->text(), text("Hair_Wig_Field_CraftTime") + "<sprite name=\"Icon_Time\">120s") << "level 1";
  EXPECT_EQ(d.Text_Field_03->text(), text("Hair_Wig_Field_CraftPrice") + "<sprite name=\"Icon_Apple\">200");

  // One apple short: the popup appears and the wig stays unlearned.
  res().Value_Apple = wig(100).Hair_Wig_Buy - 1;
  d.Button_Learing();
  EXPECT_TRUE(popups().is_visible("UI-Popup_EnoughApple"));
  EXPECT_EQ(wig(100).Hair_Wig_Get, 0);
  popups().hide("UI-Popup_EnoughApple");

  // Pins the table's price, so that the 5000 apples given next are the exact amount and must end
  // at 0.
  ASSERT_EQ(wig(100).Hair_Wig_Buy, 5000);
  res().Value_Apple = 5000;
  d.Button_Learing();
  EXPECT_EQ(res().Value_Apple, 0);
  EXPECT_EQ(wig(100).Hair_Wig_Lv, 1);
  EXPECT_EQ(saved("JsonData_09_Hair_Wig").at(0).at("Hair_Wig_Get"), 1);
  EXPECT_FALSE(d.Field_Learning->active_self());
  EXPECT_TRUE(d.Field_Learnend->active_self());
  // The wig is at level 1 now and the panel already shows level 2. Each level adds 60 s, from 120
  // s to 180 s.
  EXPECT_EQ(d.Learned_Field_01_Value_Text->text(), "<sprite=0>180s") << "level 2: 2 x 60 + 60";
  EXPECT_EQ(d.Learned_Field_03_Value_Text->text(), "<sprite=0>350");
  EXPECT_EQ(d.Learned_Field_04_Value_Text->text(), "<sprite=0>600");
  EXPECT_TRUE(entry(100).Object_Count->active_self()) << "the stand window follows";
}

TEST_F(SalestandWindow, ThePriceUpgradeWaitsForFullExperienceAndIsFree) {
  learn(100, 0);
  // Level 1 needs 50 experience, so 49 is the last value at which the upgrade must be refused.
  wig(100).Hair_Wig_Exp = 49;
  auto& d = open_detail(100);
  EXPECT_EQ(d.Upgrade_Btn_Image->sprite, d.Upgrade_Btn_Sprite[0]);
  EXPECT_FLOAT_EQ(static_cast<float>(d.Upgrade_Exp->fill_amount()), 49.0f / 50.0f);
  const int apples = res().Value_Apple;
  d.PriceUpgrade();
  EXPECT_EQ(wig(100).Hair_Wig_Lv, 1);
  wig(100).Hair_Wig_Exp = 50;
  // The experience was changed behind the open window, so the button image follows only after a
  // refresh.
  d.Refresh();
  EXPECT_EQ(d.Upgrade_Btn_Image->sprite, d.Upgrade_Btn_Sprite[1]);
  d.PriceUpgrade();
  EXPECT_EQ(wig(100).Hair_Wig_Lv, 2);
  // The upgrade uses up the experience, so the next level starts again from 0.
  EXPECT_EQ(wig(100).Hair_Wig_Exp, 0);
  EXPECT_EQ(res().Value_Apple, apples);
  EXPECT_EQ(saved("JsonData_09_Hair_Wig").at(0).at("Hair_Wig_Lv"), 2);
}

TEST_F(SalestandWindow, TheSliderRunsToThreeOrToTheWigStaffsLevelPlusFive) {
  learn(100, 0);
  auto& staff = tables().staff_business.List_Business_Staff.at(4);
  // The staff member counts only with a get value of 2: level 1 + 5 = 6. With 0 or 1 the maximum
  // stays 3, although the level is 1 in all three cases.
  const std::pair<int, double> cases[] = {{0, 3}, {1, 3}, {2, 6}};
  for (auto [get, maximum] : cases) {
    SCOPED_TRACE(get);
    popups().hide_all();
    staff.Staff_Business_get = get;
    staff.Staff_Business_lv = 1;
    auto& c = open_craft(100);
    EXPECT_DOUBLE_EQ(c.Craft_Slider->min_value, 1);
    EXPECT_DOUBLE_EQ(c.Craft_Slider->max_value, maximum);
    EXPECT_DOUBLE_EQ(c.Craft_Slider->value(), 1);
    c.Button_Max();
    world->frame(kFrame);
    EXPECT_EQ(c.craft_count, static_cast<int>(maximum));
    EXPECT_EQ(c.Craft_Count->text(), std::to_string(static_cast<int>(maximum)));
    // Compared with the game's own price function for the chosen count, so the window must
    // recompute the price when the slider moves.
    EXPECT_EQ(c.craft_price, CalcurationCraftWig::CalcurationCraftWigPrice(100, 1, c.craft_count));
    c.Button_Min();
    world->frame(kFrame);
    EXPECT_EQ(c.craft_count, 1);
    // One wig at level 1 takes 120 s, written as 2m without a seconds part.
    EXPECT_EQ(c.Craft_Time->text(), "<sprite=0>2m");
  }
}

TEST_F(SalestandWindow, TheTutorialCraftIsFreeAndTakesHalfASecond) {
  chapter_done(180, false);
  learn(100, 0);
  // With no apples at all, the craft can go through only if it is really free.
  res().Value_Apple = 0;
  auto& c = open_craft(100);
  EXPECT_EQ(c.craft_price, 0);
  EXPECT_EQ(c.Craft_Price->text(), "0");
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Craft_Wig_Step5");
  c.Button_Craft();
  EXPECT_DOUBLE_EQ(wig(100).Hair_Wig_Craft_Time, 0.5);
  EXPECT_TRUE(Json_Tutorial::done(*world, 180));
  EXPECT_FALSE(popups().is_visible(UI_Salestand_Wig_Craft::kPopup));
  EXPECT_FALSE(popups().is_visible(UI_Salestand_Wig_Detail::kPopup));
  // Just past the half second, so the craft has ended and its one wig is in stock.
  run(0.6);
  EXPECT_EQ(wig(100).Hair_Wig_Value, 1);
}

TEST_F(SalestandWindow, ACraftChecksApplesThenWoolAndARefusedOneCountsNothing) {
  learn(102, 0);
  auto& c = open_craft(102);
  const int price = CalcurationCraftWig::CalcurationCraftWigPrice(102, 1, 1);
  // Takes away all but price - 1 apples, one too few for a single wig.
  res().Update_Apple("-", res().Value_Apple - (price - 1), 0);
  c.Button_Craft();
  EXPECT_EQ(last_toast(), text("Popup_Apple_Message_00"));
  // Now the apples are exactly enough, so the refusal that follows comes from the wool and shows
  // which check runs first.
  res().Update_Apple("+", 1, 0);
  res().Update_Wool("-", res().Value_Wool);
  c.Button_Craft();
  EXPECT_EQ(last_toast(), text("Popup_Wool_Message_00"));
  EXPECT_TRUE(popups().is_visible(UI_Salestand_Wig_Craft::kPopup)) << "the windows stay open";
  EXPECT_EQ(wig(102).Hair_Wig_Craft_Time, 0);

  // At the parallel limit: refused, nothing counted, both windows closed.
  res().Update_Wool("+", 100);
  // One other wig in the making already fills the limit here, so the craft is refused although
  // apples and wool suffice.
  wig(101).Hair_Wig_Craft_Time = 100;
  const auto achievements = saved("JsonData_19_Achievement_Quest");
  c.Button_Craft();
  EXPECT_EQ(last_toast(), text("Popup_Wig_Message_00"));
  EXPECT_EQ(wig(102).Hair_Wig_Craft_Time, 0);
  EXPECT_EQ(saved("JsonData_19_Achievement_Quest"), achievements) << "no wigs-crafted count";
  // Unlike the refusals for apples and wool, this one closes the craft and the detail window.
  EXPECT_FALSE(popups().is_visible(UI_Salestand_Wig_Craft::kPopup));
  EXPECT_FALSE(popups().is_visible(UI_Salestand_Wig_Detail::kPopup));
}

TEST_F(SalestandWindow, TheAdCutTakesFourHundredSecondsOffTheRememberedWig) {
  struct Case {
    const char* what;
    double left;
    bool close_first;
    double want_left;
    int want_stock;
  };
  // The time stops at 0: 300 - 400 ends the craft and puts its 2 wigs in stock, while 1000 - 400
  // leaves 600 s and no wig yet.
  const Case cases[] = {{"300 s left", 300, false, 0, 2}, {"1000 s left", 1000, false, 600, 0},
                        {"the window closed", 1000, true, 600, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    popups().hide_all();
    learn(100, 0);
    wig(100).Hair_Wig_Craft_Time = c.left;
    wig(100).Hair_Wig_Expected_Value = 2;
    // Writes the prepared time to the file, so that it can be compared after the cut.
    tables().hair_wig.Save_Json_Hair_Wig();
    auto& d = open_detail(100);
    ASSERT_TRUE(d.crafting_shown());
    // The wig is remembered here, when the ad is asked for, so the reward still finds it after the
    // window has closed.
    d.DecreaseTime();
    if (c.close_first) {
      popups().hide_all();
      world->frame(kFrame);
    }
    watch_ad();
    EXPECT_NEAR(wig(100).Hair_Wig_Craft_Time, c.want_left, 0.1) << "less the frames' steps";
    EXPECT_EQ(wig(100).Hair_Wig_Value, c.want_stock);
    // The file holds the rows as the frame of the last save left them: the countdown's first
    // step is in, the cut is not.
    EXPECT_NEAR(saved("JsonData_09_Hair_Wig").at(0).at("Hair_Wig_Craft_Time").get<double>(),
                c.want_left == 0 ? 0 : c.left, 0.1)
        << "a cut that leaves time is not saved";
    // The detail window is read only in the cases that left it open.
    if (!c.close_first) {
      EXPECT_EQ(d.crafting_shown(), c.want_left > 0);
    }
  }
}

TEST_F(SalestandWindow, CountdownTextsShowWholeHoursEvenPastADay) {
  // Parts that are 0 are dropped, and hours run on without a day unit: 104400 / 3600 = 29, so 29h.
  const std::pair<float, const char*> batch[] = {
      {3600, "1h"}, {3660, "1h 1m"}, {90, "1m 30s"}, {60, "1m"}, {45, "45s"}, {104400, "29h"}};
  for (auto [t, want] : batch) EXPECT_EQ(wig_batch_time_text(t), want) << t;
  // Unlike the batch text, the countdown keeps the space after a lone hour or minute part, so 3600
  // gives "1h " and 60 gives "1m ". A time below 0 is printed with its sign.
  const std::pair<float, const char*> countdown[] = {
      {3660, "1h 1m"}, {3600, "1h "}, {90, "1m 30s"}, {60, "1m "}, {45, "45s"}, {104400, "29h "}, {-1, "-1s"}};
  for (auto [t, want] : countdown) EXPECT_EQ(wig_countdown_text(t), want) << t;
}

TEST_F(SalestandWindow, TheDetailCountdownRunsUntilTheCraftEnds) {
  learn(100, 0);
  wig(100).Hair_Wig_Craft_Time = 61.5;
  wig(100).Hair_Wig_Expected_Value = 1;
  auto& d = open_detail(100);
  // 61.5 s less this short run leaves about 61.45 s, and the fraction is cut off: 1m 1s.
  run(0.05);
  EXPECT_EQ(d.Crafting_Time->text(), "1m 1s");
  // Longer than the time left, so the craft ends while the window is open and nobody presses
  // anything.
  run(62);
  // Holds if the window has closed or if it has left its crafting panel.
  EXPECT_FALSE(popups().is_visible(UI_Salestand_Wig_Detail::kPopup) && d.crafting_shown());
  EXPECT_TRUE(d.Craft_Btn->active_self());
  EXPECT_EQ(entry(100).Text_Count->text(), "1") << "the stand window was refreshed";
}

TEST_F(SalestandWindow, TheFieldCostsAHundredThousandApplesAndItsAdCutsTwoHours) {
  auto& user = tables().user_data.UserData;
  user.UserData_Hair_Salestand_Open = 0;
  // One apple short: nothing is paid and the field stays unbought, but the popup closes all the
  // same.
  res().Value_Apple = 99999;
  popups().show(UI_Salestand_Popup_Buy::kPopup);
  popups().find(UI_Salestand_Popup_Buy::kPopup)->window<UI_Salestand_Popup_Buy>()->Salestand_Buy();
  EXPECT_EQ(last_toast(), text("Popup_Apple_Message_00"));
  EXPECT_EQ(user.UserData_Hair_Salestand_Open, 0);
  EXPECT_EQ(res().Value_Apple, 99999);
  EXPECT_FALSE(popups().is_visible(UI_Salestand_Popup_Buy::kPopup));

  res().Value_Apple = 100000;
  popups().show(UI_Salestand_Popup_Buy::kPopup);
  popups().find(UI_Salestand_Popup_Buy::kPopup)->window<UI_Salestand_Popup_Buy>()->Salestand_Buy();
  EXPECT_EQ(res().Value_Apple, 0);
  EXPECT_EQ(user.UserData_Hair_Salestand_Open, 1);
  // The purchase starts a wait of 36000 s, which is ten hours.
  EXPECT_DOUBLE_EQ(user.UserData_Hair_Salestand_Cooltime, 36000);

  popups().show(UI_Salestand_Popup_Ad::kPopup);
  world->frame(kFrame);
  auto* offer = popups().find(UI_Salestand_Popup_Ad::kPopup)->window<UI_Salestand_Popup_Ad>();
  EXPECT_EQ(offer->Caption->text(), text("AD_Button_01"));
  // The cancel button is hidden by a scale of 0, so the test reads the scale and not the active
  // flag.
  EXPECT_DOUBLE_EQ(offer->Btn_Cancle->transform().local_scale.x, 0) << "hidden for 2 s";
  run(2.1);
  EXPECT_DOUBLE_EQ(offer->Btn_Cancle->transform().local_scale.x, 1);
  // Read just before the ad, because the wait has been running down in the meantime; the cut is
  // measured from here.
  const double left = user.UserData_Hair_Salestand_Cooltime;
  offer->Salestand_ViewAd();
  watch_ad();
  EXPECT_NEAR(user.UserData_Hair_Salestand_Cooltime, left - 7200, 0.01);
  EXPECT_FALSE(popups().is_visible(UI_Salestand_Popup_Ad::kPopup));
}

TEST_F(SalestandWindow, TheCraftAndSaleChaptersLeadFromTheFirstWigToTheStandChapter) {
  for (int chapter : {180, 190, 200}) chapter_done(chapter, false);
  wig(100).Hair_Wig_Open = 1;
  // Exactly the price of learning wig 100. Nothing is left for the craft, which is free while
  // chapter 180 is open.
  res().Value_Apple = 5000;
  tap_stand();
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Craft_Wig_Step2");
  world->frame(kFrame);
  press_wig(100);
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Craft_Wig_Step3");
  detail()->Button_Learing();
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Craft_Wig_Step4");
  detail()->Button_Craft();
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Craft_Wig_Step5");
  world->frame(kFrame);
  UI_Salestand_Wig_Craft::instance(*world)->Button_Craft();
  EXPECT_TRUE(Json_Tutorial::done(*world, 180));
  ASSERT_TRUE(popups().is_visible(UI_Salestand::kPopup)) << "the stand window stays open";

  run(0.6);  // the free half-second craft ends with the stand window open
  EXPECT_EQ(wig(100).Hair_Wig_Value, 1);
  EXPECT_EQ(testsupport::tutorial_shown(*world), 190);
  press_slot(0);
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Sale_Wig_Step2");
  // The slot is selected, so this press moves the single wig instead of opening the detail window.
  // That ends chapter 190 and brings up chapter 200.
  press_wig(100);
  EXPECT_EQ(slots()[0].Salestand_Item_Index, 100);
  EXPECT_EQ(slots()[0].Salestand_Item_Value, 1);
  EXPECT_TRUE(Json_Tutorial::done(*world, 190));
  EXPECT_FALSE(popups().is_visible(UI_Salestand::kPopup));
  EXPECT_EQ(testsupport::tutorial_shown(*world), 200);
}

TEST_F(SalestandWindow, TheStandTapPointsTheAilyArrowAtTheThirdWig) {
  auto& guide = *GuideQuestManager::instance(*world);
  // 107 and 109 point at the wig and 108 does not. Having 108 last also shows that the arrow does
  // not stay on from the round before.
  for (int quest : {107, 109, 108}) {
    SCOPED_TRACE(quest);
    popups().hide_all();
    for (auto& q : tables().aily_quest.List_AilyQuest) q.Aily_Clear_Check = q.index < quest ? 1 : 0;
    guide.isAily = true;
    ASSERT_NE(guide.GuideArrow_HasSalestand, nullptr);
    // Switched on by hand, so that it can be seen whether the tap turns it off.
    guide.GuideArrow_HasSalestand->set_active(true);
    tap_stand();
    ASSERT_NE(window(), nullptr);
    const bool points = quest != 108;
    EXPECT_EQ(window()->GuideArrow->active_self(), points);
    // The two arrows take turns: when the window's arrow shows, the room's goes out, and for quest
    // 108 the room's stays on.
    EXPECT_EQ(guide.GuideArrow_HasSalestand->active_self(), !points);
  }
}

}  // namespace
}  // namespace pawspa::testing
