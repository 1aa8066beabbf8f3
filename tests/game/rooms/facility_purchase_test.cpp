// Buying and equipping in the facility shop's detail panels on the shipped tables and designs:
// the honor and apple gates, first and later purchases of each room with their effects and
// reports, equipping, the first stat line by category, the purchase event, and the top-up offer
// with its bands, its delay and its reward.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/popup.h"
#include "game/core/resources_manager.h"
#include "game/hud/shell_popups.h"
#include "game/progression/spa_fixture.h"
#include "support/tutorial_probe.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/services/ad_manager.h"
#include "game/services/sdk_manager.h"
#include "game/text/json_text_data.h"
#include "platform/fake/recording_analytics.h"

namespace pawspa::testing {
namespace {

// Works the facility shop's detail panels through their own buttons and reads the result from the
// table rows, the balances, the popups, the reports and the recorded events. The helpers open the
// shop if it is closed, go to the category's panel and select a variant; the purchase helper also
// fills the wallet first. Tables, balances and panels are shared live state, so a test that writes
// a price, a need or a balance while a panel is open checks the panel again before reading it.
// Purchases and equips close the panel and the shop, which is why the helpers go through the shop
// each time.
class FacilityPurchase : public SpaFixture {
 protected:
  // The cases are written for a first table whose second variant has ability 12, costs 1,500
  // apples, needs 10 honor and grants 15, whatever the shipped design says.
  void SetUp() override {
    SpaFixture::SetUp();
    // A reference into the live table, so the panels see these numbers instead of the shipped
    // ones.
    auto& second = table1()[1];
    second.Massage_add_ability = 12;
    second.Massage_buy = 1500;
    second.Massage_need_honor = 10;
    second.Massage_add_honor = 15;
  }
  engine::PopupLayer& popups() { return engine::popups(*world); }
  ResourcesManager& res() { return *ResourcesManager::instance(*world); }
  // The balances, and the record that mirrors them.
  void wallet(double honor, int apples) {
    // Honor is written to the live balance and the record in one chain; apples are set on the live
    // balance alone.
    res().Value_Honor = tables().user_data.UserData.UserData_Honor = honor;
    res().Value_Apple = apples;
  }
  // Shows the shop only when it is not already visible, then runs a few frames before its window
  // is used.
  UI_Facility& shop() {
    if (!popups().is_visible(UI_Facility::kPopup)) popups().show(UI_Facility::kPopup);
    run(0.05);
    return *UI_Facility::instance(*world);
  }
  // The room's panel open on category `id` with variant `number` selected.
  template <class Panel>
  Panel& open(int id, int number) {
    UI_Facility& s = shop();
    // The id's range picks the room: below 20000 massage, from 20000 to 29999 hair, from 30000
    // rest. The Panel type asked for must belong to the same room, since its instance is fetched
    // next. Item ids are category plus variant, so 10100 with variant 1 selects 10101.
    if (id < 20000) s.Go_Menu_Detail_Massage(id);
    else if (id < 30000) s.Go_Menu_Detail_Hair(id);
    else s.Go_Menu_Detail_Restroom(id);
    auto* p = Panel::instance(*world);
    EXPECT_NE(p, nullptr) << id;
    p->Select_Detail_Item(id + number, number);
    return *p;
  }
  auto& massage(int id, int number) { return open<UI_Facility_Menu_Detail_Massage>(id, number); }
  auto& hair(int id, int number) { return open<UI_Facility_Menu_Detail_Hair>(id, number); }
  auto& rest(int id, int number) { return open<UI_Facility_Menu_Detail_Restroom>(id, number); }
  // Buys or equips variant `number` of category `id` with the gates open.
  template <class Panel>
  void buy(int id, int number) {
    // Filled again for each purchase, so earlier spending never closes a gate, and filled before
    // opening, so the panel already sees these balances.
    wallet(1e6, 10'000'000);
    open<Panel>(id, number).Button_BuyAndEquip();
  }
  // A missing object counts as off.
  static bool on(const engine::GameObject* o) { return o && o->active_self(); }
  std::vector<Data_MassageObject>& table1() { return tables().massage_object.List_Massage_Table_01; }
  std::string text(const std::string& key) { return Json_TextData::instance(*world)->GetTextData(key); }
  // The event count of the report at a list position, made unreachable so no result pops up.
  int report(int position) { return tables().report.List_Report[static_cast<std::size_t>(position)].Report_Check_num; }
  void endless_report(int position) {
    auto& r = tables().report.List_Report[static_cast<std::size_t>(position)];
    r.Report_Max_Num = 1000;
    r.Report_Check_num = 0;
  }
  platform::RecordingAnalytics& analytics() {
    // The cast is unchecked and relies on the test world having the recording service registered.
    return static_cast<platform::RecordingAnalytics&>(*world->service<platform::Analytics>());
  }
  // Counts exact matches of the whole request, arguments included, so a hook sent twice shows as
  // 2.
  int sdk_hooks(const std::string& request) {
    const auto& r = SdkManager::instance(*world)->requests;
    return static_cast<int>(std::count(r.begin(), r.end(), request));
  }
};

// Table_01's second variant needs 10 honor and costs 1,500 apples (the fixture's).
TEST_F(FacilityPurchase, EqualHonorAndApplesPassTheGatesAndHonorIsNeverSpent) {
  struct Case {
    double honor;
    int apples;
    bool bought;
    const char* toast;  // the last toast, or null for none
    double missing;     // the not-enough popup's amount, or -1 for no popup
  };
  // Holding exactly 10 honor and 1500 apples is enough. At 9.999 honor the toast answers, and no
  // amount of apples helps. With the honor met, the popup names the gap: 1500 - 1499 is 1, and
  // with no apples it is the whole 1500.
  const Case cases[] = {{10, 1500, true, nullptr, -1},
                        {9.999, 100000, false, "honor 10", -1},
                        {10, 1499, false, nullptr, 1},
                        {10, 0, false, nullptr, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.honor) + " honor, " + std::to_string(c.apples) + " apples");
    // Puts the table back to its first variant only, as the opening case has bought the second.
    for (auto& r : table1()) r.Massage_get = r.Massage_set = 0;
    table1()[0].Massage_get = table1()[0].Massage_set = 1;
    auto& p = massage(10100, 1);
    wallet(c.honor, c.apples);
    // The panel was opened before the wallet changed, so it is checked again to bring its
    // need-honor field up to date.
    p.Button_Check();
    EXPECT_EQ(on(p.Field_NeedHonor), c.honor < 10);
    // An empty message serves as a marker: if the purchase sends no toast, it is still the last
    // one.
    gm().Send_System_Message("");
    p.Button_BuyAndEquip();
    EXPECT_EQ(table1()[1].Massage_get, c.bought ? 1 : 0);
    EXPECT_EQ(res().Value_Apple, c.bought ? 0 : c.apples);
    // The accepted purchase ends at 25 honor, the 10 held plus the 15 granted, while the price
    // takes all 1500 apples.
    EXPECT_DOUBLE_EQ(res().Value_Honor, c.bought ? c.honor + 15 : c.honor) << "granted, never spent";
    EXPECT_EQ(gm().sent_messages().back(), c.toast ? c.toast : "");
    // A refusal leaves the panel open; a purchase closes it.
    EXPECT_EQ(popups().is_visible(MassageFacility::kPopup), !c.bought);
    EXPECT_EQ(popups().is_visible("UI-Popup_EnoughApple"), c.missing >= 0);
    if (c.missing >= 0) {
      auto* enough = popups().find("UI-Popup_EnoughApple")->window<UI_Popup_EnoughApple>();
      ASSERT_NE(enough, nullptr);
      EXPECT_DOUBLE_EQ(enough->emptyApple, c.missing);
      popups().hide("UI-Popup_EnoughApple");
    }
    // Both windows are closed so that the next case opens them afresh.
    popups().hide(MassageFacility::kPopup);
    popups().hide(UI_Facility::kPopup);
    run(0.1);
  }
}

TEST_F(FacilityPurchase, TheFirstTableMakesItUsableOnceAndReport29CountsFromItsSecondVariant) {
  // With its maximum at 1000 the report cannot complete during the test, and its count starts at
  // zero.
  endless_report(29);
  auto* table = MassageManager::instance(*world)->table(0);
  ASSERT_NE(table, nullptr);
  // The table must begin unusable, or the first purchase would prove nothing.
  ASSERT_FALSE(table->isEnable);
  buy<UI_Facility_Menu_Detail_Massage>(10100, 0);
  EXPECT_TRUE(table->isEnable);
  EXPECT_EQ(testsupport::tutorial_step_runs(*world, "Tutorial_Facility_Step4"), 1);
  EXPECT_EQ(sdk_hooks("ShowYouMeng(Beginner's_guide,Guide_1_First_Buy)"), 1);
  EXPECT_EQ(report(29), 0) << "the second variant is not owned yet";
  EXPECT_FALSE(popups().is_visible(MassageFacility::kPopup));
  EXPECT_FALSE(popups().is_visible(UI_Facility::kPopup));

  buy<UI_Facility_Menu_Detail_Massage>(10100, 1);
  EXPECT_EQ(testsupport::tutorial_step_runs(*world, "Tutorial_Facility_Step4"), 1) << "later purchases are no tutorial step";
  EXPECT_EQ(sdk_hooks("ShowYouMeng(Beginner's_guide,Guide_1_First_Buy)"), 1);
  EXPECT_EQ(report(29), 1) << "the purchase of the second variant itself counts";
  // Buying also equips, and the variant used before gives up its place.
  EXPECT_EQ(table1()[1].Massage_set, 1);
  EXPECT_EQ(table1()[0].Massage_set, 0);
  // The three buttons follow the row's state: owned but not in use offers equipping, and the
  // variant in use shows as equipped.
  auto& p = massage(10100, 0);
  EXPECT_TRUE(on(p.Button_Equip));
  EXPECT_FALSE(on(p.Button_Buy));
  EXPECT_FALSE(on(p.Button_Equiped));
  p.Select_Detail_Item(10101, 1);
  EXPECT_TRUE(on(p.Button_Equiped));
  popups().hide(MassageFacility::kPopup);

  // With the second variant owned, each further purchase for this table counts, so the report goes
  // from 1 to 2.
  buy<UI_Facility_Menu_Detail_Massage>(10100, 3);
  EXPECT_EQ(report(29), 2);
  // Another table before its second variant is owned counts nothing; its first purchase is no
  // tutorial step.
  buy<UI_Facility_Menu_Detail_Massage>(10200, 0);
  EXPECT_TRUE(MassageManager::instance(*world)->table(1)->isEnable);
  EXPECT_EQ(report(29), 2);
  EXPECT_EQ(testsupport::tutorial_step_runs(*world, "Tutorial_Facility_Step4"), 1);
  // Read back from the save rather than from memory. Row 3 is the first table's fourth variant,
  // and buying for another table has not unequipped it.
  const auto saved_rows = saved("JsonData_01_object_massage");
  EXPECT_EQ(saved_rows[3]["Massage_get"], 1) << saved_rows[3];
  EXPECT_EQ(saved_rows[3]["Massage_set"], 1);
}

TEST_F(FacilityPurchase, AnEquipSpendsAndGrantsNothingAndClosesTheShop) {
  // All variants are owned, so the shared buy-and-equip button can only equip.
  for (auto& r : table1()) r.Massage_get = 1;
  auto& p = massage(10100, 2);
  wallet(5, 123);
  p.Button_BuyAndEquip();
  EXPECT_EQ(res().Value_Apple, 123);
  EXPECT_DOUBLE_EQ(res().Value_Honor, 5);
  EXPECT_EQ(table1()[2].Massage_set, 1);
  // Exactly one row may be in use, whichever was before.
  EXPECT_EQ(std::count_if(table1().begin(), table1().end(), [](auto& r) { return r.Massage_set == 1; }), 1);
  EXPECT_EQ(testsupport::tutorial_step_runs(*world, "Tutorial_Facility_Step4"), 0);
  EXPECT_FALSE(popups().is_visible(MassageFacility::kPopup));
  EXPECT_FALSE(popups().is_visible(UI_Facility::kPopup));
}

TEST_F(FacilityPurchase, CushionsChairsAndTheStandAreMadeUsableByTheirFirstPurchaseOnly) {
  auto* cushion = RestManager::instance(*world)->cushion(0);
  ASSERT_NE(cushion, nullptr);
  // The first purchase makes the cushion usable and runs the tutorial step once; the second
  // variant below must leave that count at 1.
  buy<UI_Facility_Menu_Detail_Restroom>(30100, 0);
  EXPECT_TRUE(cushion->isEnable);
  EXPECT_EQ(testsupport::tutorial_step_runs(*world, "Tutorial_Rest_Step5"), 1);
  buy<UI_Facility_Menu_Detail_Restroom>(30100, 1);
  EXPECT_EQ(testsupport::tutorial_step_runs(*world, "Tutorial_Rest_Step5"), 1);
  const auto& cushions = tables().rest_object.List_Rest_Cushion_01;
  EXPECT_EQ(cushions[1].Restroom_set, 1);
  EXPECT_EQ(cushions[0].Restroom_set, 0);
  // The fourth cushion's id does not follow on from the first three, 30100 to 30300, as 30400 is
  // the bookcase. An index worked out from the id's distance would miss it.
  buy<UI_Facility_Menu_Detail_Restroom>(30800, 0);
  EXPECT_TRUE(RestManager::instance(*world)->cushion(3)->isEnable) << "the fourth cushion's category id";

  endless_report(17);
  auto& chairs = HairManager::instance(*world)->List_Hair_Chair;
  // All chairs are switched off first, so the loop below can show that the purchase enables the
  // second and no other.
  for (auto* c : chairs) c->isEnable = false;
  buy<UI_Facility_Menu_Detail_Hair>(20300, 0);  // HairChair_02
  for (std::size_t k = 0; k < chairs.size(); ++k) EXPECT_EQ(chairs[k]->isEnable, k == 1) << k;
  // The first chair's third variant is not owned yet, so a chair purchase counts nothing here.
  EXPECT_EQ(report(17), 0);
  // Ownership is written into the row directly, which meets the report's condition without a
  // purchase that might count itself.
  tables().hair_object.List_Hair_Chair_01[2].Hair_get = 1;
  chairs[1]->isEmpty = false;  // a guest sits there: buying the chair again would free it
  buy<UI_Facility_Menu_Detail_Hair>(20300, 1);
  EXPECT_FALSE(chairs[1]->isEmpty) << "a later variant buys no chair";
  EXPECT_EQ(report(17), 1) << "any chair while the first chair's third variant is owned";
  buy<UI_Facility_Menu_Detail_Hair>(20600, 0);  // a mirror: no chair, no report
  EXPECT_EQ(report(17), 1);

  auto* stand = HairManager::instance(*world)->stand();
  ASSERT_FALSE(stand->isEnable);
  buy<UI_Facility_Menu_Detail_Hair>(20100, 0);
  EXPECT_EQ(testsupport::tutorial_shown(*world), 180);
  EXPECT_TRUE(stand->isEnable) << "the first stand look makes the stand usable";
  buy<UI_Facility_Menu_Detail_Hair>(20100, 1);
  // Only checks that a later look leaves the stand usable.
  EXPECT_TRUE(stand->isEnable);
}

TEST_F(FacilityPurchase, TheFirstStatLineFollowsTheCategory) {
  // No honor at all, so the need of 10 further down is unmet and drawn in red.
  wallet(0, 0);
  const std::string apple = "<sprite name=\"Icon_Apple\">";
  // Kept as a string of its own, because the next call selects another category in the same panel
  // and rewrites the label.
  const std::string mat = massage(10100, 1).Field_01_Label->text();
  EXPECT_EQ(mat, text(table1()[1].Massage_field_01) + apple + "12");
  const std::string counter = massage(10700, 0).Field_01_Label->text();
  EXPECT_TRUE(counter.ends_with(apple + std::to_string(tables().massage_object.List_Massage_Counter[0].Massage_add_ability)))
      << counter;
  EXPECT_TRUE(massage(10800, 0).Field_01_Label->text().ends_with("/m")) << "a window earns per minute";

  auto& mirror = hair(20600, 0);
  EXPECT_TRUE(mirror.Field_01_Label->text().ends_with("/m"));
  EXPECT_FALSE(hair(20200, 0).Field_01_Label->text().ends_with("/m")) << "a chair";
  const auto& stand = tables().hair_object.List_Hair_SaleStand[0];
  // The stand's line joins its text and number with two spaces and has no icon, whereas the
  // train's line below is the text alone.
  EXPECT_EQ(hair(20100, 0).Field_01_Label->text(), text(stand.Hair_field_01) + "  " + std::to_string(stand.Hair_add_ability));
  EXPECT_EQ(hair(21200, 0).Field_01_Label->text(), text(tables().hair_object.List_Hair_Train[0].Hair_field_01));

  auto& cushions = tables().rest_object.List_Rest_Cushion_02;
  // The shares become whole percents by cutting: 0.155 gives 15.5 and shows 15. 0.29 times 100
  // comes out just under 29 in floating point, so it shows 28.
  cushions[0].Restroom_cushion_time = 0.155;
  cushions[1].Restroom_cushion_time = 0.29;
  auto& p = rest(30200, 0);
  // Two different sets, so the label reveals which one was picked: the first for a cushion, the
  // second for the bookcase.
  p.Field_01_Icons = {"Sprites/Icons_Apple", "Sprites/Icons_Honor"};
  p.Button_Check();
  EXPECT_TRUE(p.Field_01_Label->text().ends_with("<sprite name=\"Icon_Time\">15%")) << p.Field_01_Label->text();
  EXPECT_EQ(p.Field_01_Value, 15);
  EXPECT_EQ(p.Field_01_Label->sprite_set, "Sprites/Icons_Apple");
  p.Select_Detail_Item(30201, 1);
  EXPECT_TRUE(p.Field_01_Label->text().ends_with("28%")) << "cut toward zero, not rounded";
  p.Set_Detail(30400);  // the bookcase
  EXPECT_TRUE(p.Field_01_Label->text().ends_with("/m"));
  EXPECT_EQ(p.Field_01_Label->sprite_set, "Sprites/Icons_Honor");

  // The other lines: honor granted, and the need honor in red around the icon.
  auto& q = massage(10100, 1);
  EXPECT_TRUE(q.Field_02_Label->text().ends_with("<sprite name=\"Icon_Honor\">15"));
  EXPECT_TRUE(q.Field_03_Label->text().ends_with("<sprite name=\"Icon_Honor\"><color=#FF0000>10</color>"))
      << q.Field_03_Label->text();
  EXPECT_EQ(q.Text_Price->text(), "1500");
  EXPECT_TRUE(q.Field_03_Label->object().active_self());
  table1()[1].Massage_need_honor = 0;  // needs no honor: the line says nothing
  q.Button_Check();
  EXPECT_FALSE(q.Field_03_Label->object().active_self());
  // Bringing the need back must bring the line back, so hiding it is not permanent.
  table1()[1].Massage_need_honor = 10;
  q.Button_Check();
  EXPECT_TRUE(q.Field_03_Label->object().active_self());
  EXPECT_EQ(q.Detail_Item_Name->text(), text(table1()[1].Massage_name));
  table1()[1].Massage_special = 1;
  q.Button_Check();
  EXPECT_TRUE(on(q.Detail_Item_Special));
}

TEST_F(FacilityPurchase, OnlyMassagePurchasesSendTheirEvent) {
  buy<UI_Facility_Menu_Detail_Massage>(10100, 1);
  // An assertion that stops the test, because the search below is dereferenced without a check.
  ASSERT_EQ(analytics().count("buy_facility"), 1);
  const auto& e = *std::find_if(analytics().events.begin(), analytics().events.end(),
                                [](const auto& ev) { return ev.name == "buy_facility"; });
  // The name is the item id, category 10100 plus variant 1. Price and need honor come from the row
  // the fixture wrote.
  EXPECT_EQ(e.params, (platform::AnalyticsParams{{"Facility_Name", "10101"}, {"Facility_Price", "1500"},
                                                 {"Facility_Honor", "10"}}));
  // The balances are those after the purchase: 9,998,500 apples with the price gone and 1,000,015
  // honor with the grant added.
  EXPECT_EQ(e.numbers, (platform::AnalyticsNumbers{{"Facility_User_Apple", 10'000'000 - 1500},
                                                   {"Facility_User_Honor", 1e6 + 15}}));
  // Purchases in the other two rooms must leave the count at 1.
  buy<UI_Facility_Menu_Detail_Hair>(20200, 0);
  buy<UI_Facility_Menu_Detail_Restroom>(30300, 0);
  EXPECT_EQ(analytics().count("buy_facility"), 1);
}

// The offer on a variant whose need honor is 0, by honor, price and apples.
TEST_F(FacilityPurchase, TheOfferShowsHalfASecondAfterACheckInTheHonorsBand) {
  struct Case {
    double honor;
    int price, apples, need;
    bool shown;
  };
  // What counts is tried right at the edges. Below 50 honor a gap of 1500 gets the offer and 1499
  // does not. At 50 honor a gap of 2000 is too small and 3000 is enough. At 1000 honor a gap of
  // 150,000 still gets it and 150,001 does not. A price already covered gets none, nor does a
  // variant that needs 50 honor while 49.5 is held.
  const Case cases[] = {{49.5, 5500, 4000, 0, true},     {49.5, 5500, 4001, 0, false},
                        {50, 2000 + 4000, 4000, 0, false}, {50, 3000 + 4000, 4000, 0, true},
                        {1000, 150000 + 1, 1, 0, true},   {1000, 150001 + 1, 1, 0, false},
                        {49.5, 2000, 0, 0, false},        {49.5, 4000, 4000, 0, false},
                        {49.5, 5500, 4000, 50, false}};
  auto& p = massage(10100, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.honor) + " honor, price " + std::to_string(c.price) + ", apples " +
                 std::to_string(c.apples));
    table1()[1].Massage_buy = c.price;
    table1()[1].Massage_need_honor = c.need;
    wallet(c.honor, c.apples);
    p.Button_Check();
    // The check takes down an offer left showing by the case before, and a new one is at first
    // only pending.
    EXPECT_FALSE(on(p.AD_Object));
    EXPECT_EQ(p.offer_pending(), c.shown);
    // 0.45 seconds is still too early; the further 0.1 passes the half second.
    run(0.45);
    EXPECT_FALSE(on(p.AD_Object));
    run(0.1);
    EXPECT_EQ(on(p.AD_Object), c.shown);
  }
}

TEST_F(FacilityPurchase, OnlyTheLastCheckDecidesAndAnOwnedVariantHidesTheOffer) {
  table1()[1].Massage_buy = 5500;
  table1()[1].Massage_need_honor = 0;
  table1()[2].Massage_need_honor = 0;
  // With 4000 apples the gap is 96,000, too wide for an offer at 10 honor, so selecting this
  // variant must cancel the pending one.
  table1()[2].Massage_buy = 100000;
  auto& p = massage(10100, 1);
  wallet(10, 4000);
  p.Button_Check();
  run(0.3);
  p.Select_Detail_Item(10102, 2);  // out of band
  // 0.8 seconds have passed since the first check, so its offer would be showing had it survived.
  run(0.5);
  EXPECT_FALSE(on(p.AD_Object)) << "the first check's show was cancelled";

  p.Select_Detail_Item(10101, 1);
  run(0.6);
  ASSERT_TRUE(on(p.AD_Object));
  // Owned by a direct write, so no purchase closes the panel in between.
  table1()[0].Massage_get = 1;
  p.Select_Detail_Item(10100, 0);
  EXPECT_FALSE(on(p.AD_Object)) << "an owned variant";
  p.Select_Detail_Item(10101, 1);
  run(0.3);
  // Selected 0.3 seconds into the wait; the half second run next would have let the dropped offer
  // appear.
  p.Select_Detail_Item(10100, 0);
  run(0.5);
  EXPECT_FALSE(on(p.AD_Object)) << "and its pending show is dropped";
}

TEST_F(FacilityPurchase, TheRewardTopsUpToThePriceAndNeverTakesApplesAway) {
  table1()[1].Massage_buy = 5500;
  table1()[1].Massage_need_honor = 0;
  auto& p = massage(10100, 1);
  wallet(10, 4000);
  p.Button_Check();
  run(0.6);
  ASSERT_TRUE(on(p.AD_Object));
  auto& ads = *ADManager::instance(*world);
  // Names the panel that is to receive the reward, then reports the ad as complete without playing
  // one.
  ads.AD_Placement = ADType::Facility_Massage;
  ads.List_Reward_Complete();
  // From 4000 up to the price of 5500, and the toast names the 1500 added, not the price.
  EXPECT_EQ(res().Value_Apple, 5500);
  EXPECT_EQ(gm().sent_messages().back(), "apple 1500");
  // Longer than the offer's delay, so a new offer set off by the reward would have appeared by
  // now.
  run(0.6);
  EXPECT_FALSE(on(p.AD_Object));
  EXPECT_FALSE(p.offer_pending());

  // Apples that came in meanwhile already cover the price: nothing is added, no toast.
  res().Value_Apple = 6000;
  gm().Send_System_Message("");
  p.View_Ad_Complete();
  EXPECT_EQ(res().Value_Apple, 6000);
  EXPECT_EQ(gm().sent_messages().back(), "");

  // The hair and rest panels' placements reach their own panels.
  auto& stand_panel = rest(30300, 0);
  // The price changes after the panel was opened, so the panel is checked again.
  tables().rest_object.List_Rest_Cushion_03[0].Restroom_buy = 3000;
  stand_panel.Button_Check();
  // Set after the check, when the balance was still 6000 and covered the price. Ending at 3000
  // shows that the top-up is worked out from the balance at the time of the reward.
  res().Value_Apple = 1000;
  ads.AD_Placement = ADType::Facility_Restroom;
  ads.List_Reward_Complete();
  EXPECT_EQ(res().Value_Apple, 3000);
}

}  // namespace
}  // namespace pawspa::testing
