// The rewarded-ad dispatcher's reward rows: their steps in order, the rows that need their window
// and the rows that always pay.
#include "game/collection/report_manager.h"
#include "game/guests/special_guest_manager.h"
#include "game/player/json_user_data.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "services_fixture.h"

namespace pawspa::testing {
namespace {

class ADManagerTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    world->create_object("ReportManager").add_component<ReportManager>();
    open_gate();
    sdk();
  }
  // Asks for the ad of `type` and watches it.
  void watch(ADType type, int id = 0) {
    ads().ViewAD(type, id);
    answer(reply(1));
  }
  // The last row run was dropped because `target` is not in this world.
  void dropped_for(const std::string& target) {
    ASSERT_FALSE(ads().rows.empty());
    EXPECT_FALSE(ads().rows.back().run);
    EXPECT_NE(ads().rows.back().why.find(target), std::string::npos) << ads().rows.back().why;
  }
};

TEST_F(ADManagerTest, CounterRewardCountsItsReportThenDoublesAndPays) {
  auto& jm = world->create_object("JsonManager").add_component<JsonManager>();
  auto& tables = *jm.tables();
  tables.load_all_new_game();
  tables.user_data.UserData.UserData_Counter_Apple = 120;
  const int before = tables.report.List_Report.at(49).Report_Check_num;
  show_popup(*world, "UI-Popup_Confirm_Counter_Apple");
  watch(ADType::CounterReward);
  EXPECT_EQ(tables.report.List_Report.at(49).Report_Check_num, before + 1);
  // No currency bar here to pay out: the row says so, and its other steps still ran.
  dropped_for("ResourcesManager.Get_CounterReward");
  EXPECT_EQ(tables.user_data.UserData.UserData_Counter_Apple, 240);
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_Confirm_Counter_Apple"));
}

TEST_F(ADManagerTest, PromoteRunsTheSpecialPromoteBeforeItsReport) {
  auto& jm = world->create_object("JsonManager").add_component<JsonManager>();
  jm.tables()->load_all_new_game();
  auto& reports = jm.tables()->report.List_Report;
  auto& special = world->create_object("SpecialGuestManager").add_component<SpecialGuestManager>();
  // The promotion rolls its one-in-20 report (52) only while report 51 is short of 99: one count
  // short, it rolls only when it runs before the row counts report 51.
  reports.at(51).Report_Max_Num = 1000;
  for (auto [before, rolls] : {std::pair{99, false}, std::pair{98, true}}) {
    reports.at(52).Report_Check_num = reports.at(52).Report_Get = 0;
    for (int i = 0; i < 200 && reports.at(52).Report_Check_num == 0; ++i) {
      reports.at(51).Report_Check_num = before;
      special.isSpecial_Promote = false;
      show_popup(*world, "UI-Popup_Special_Humanbird");
      watch(ADType::Promote);
      ASSERT_TRUE(ads().rows.back().run) << ads().rows.back().why;
      EXPECT_TRUE(special.isSpecial_Promote);
      EXPECT_EQ(reports.at(51).Report_Check_num, before + 1);
      EXPECT_FALSE(popup_visible(*world, "UI-Popup_Special_Humanbird"));
    }
    EXPECT_EQ(reports.at(52).Report_Check_num > 0, rolls) << "report 51 at " << before;
  }
  EXPECT_EQ(analytics->events.back().name, "OneClickPro_Vclick");
  EXPECT_EQ(analytics->events.back().params.at("group"), "AdBtn_Vclick");
}

TEST_F(ADManagerTest, AWindowRowPaysOnlyWhileItsWindowIsOpen) {
  watch(ADType::Achievement_Bonus);
  ASSERT_FALSE(ads().rows.empty());
  EXPECT_FALSE(ads().rows.back().run);
  show_popup(*world, "UI-Popup_Confirm_AchievementBonus");
  watch(ADType::Achievement_Bonus);
  EXPECT_TRUE(ads().rows.back().run);
}

TEST_F(ADManagerTest, StorePacksPayAlsoWithTheWindowClosed) {
  auto& jm = world->create_object("JsonManager").add_component<JsonManager>();
  jm.tables()->load_all_new_game();
  watch(ADType::Store_Apple, 3);
  ASSERT_FALSE(ads().rows.empty());
  EXPECT_TRUE(ads().rows.back().run);
  EXPECT_EQ(analytics->count("CoinUI_Getcoin_Vclick"), 1);
  EXPECT_EQ(world->prefs().get_int("apple_3", -1), 0);  // one ad pays pack 3
}

TEST_F(ADManagerTest, RowsOnManagersAlwaysPayAndNoneNothing) {
  struct Case {
    ADType type;
    const char* call;
  };
  for (const Case& c : {Case{ADType::BoostMode, "GameManager.Active_Boostmode"},
                        Case{ADType::Special_Humanbird, "SpecialGuestManager.Special_Promote"},
                        Case{ADType::Special_SpaceRabbit, "Guest_Special_Spacerabbit.Start_Minigame"},
                        Case{ADType::Special_Polibear, "SpecialGuestManager.Special_Polibear"}}) {
    SCOPED_TRACE(c.call);
    watch(c.type);
    // No window is needed: the row runs, and with its manager missing here it names it.
    EXPECT_EQ(ads().rows.back().type, c.type);
    dropped_for(c.call);
  }
  // The sales stand's row works on the player's record; without one it still runs its other steps.
  watch(ADType::Open_Salestand);
  EXPECT_TRUE(ads().rows.back().run);
  const auto before = ads().rows.size();
  watch(ADType::none);
  EXPECT_EQ(ads().rows.size(), before);
}

}  // namespace
}  // namespace pawspa::testing
