// The developer menu on the shipped data: its fields, the completion cheats that wait for the
// game-wide save, the special guests, the data reset, the trip back to 1900 and the frame check.
#include <gtest/gtest.h>

#include "engine/ui/popup.h"
#include "game/boot/backend_auth.h"
#include "game/core/screen_control.h"
#include "game/developer/cheat_manager.h"
#include "game/developer/developer_install.h"
#include "game/developer/ui_popup_cheat.h"
#include "game/guests/guest_special_polibear.h"
#include "game/guests/pooling_guest.h"
#include "game/services/ad_manager.h"
#include "game/progression/spa_fixture.h"
#include "platform/fake_game_backend.h"

namespace pawspa::testing {
namespace {

// The menu is driven through its public handlers, and results are read from three places: the
// tables in memory, the save files and the fake backend's record of events. Tests that restart the
// game call run_to_main_again() before they look at the new session.
class CheatMenu : public SpaFixture {
 protected:
  void before_title(engine::World& w) override { install_developer_tools(w); }

  // Opens the menu only when it is not showing. Tests can therefore call menu() again after a
  // cheat that closes it, but a reference kept from an earlier call should not be used across a
  // close or a restart.
  UI_Popup_Cheat& menu() {
    if (!engine::popups(*world).is_visible(UI_Popup_Cheat::kPopup)) CheatManager::instnace(*world)->Open_Cheat();
    auto* p = engine::popups(*world).find(UI_Popup_Cheat::kPopup);
    return *p->window<UI_Popup_Cheat>();
  }
  // The static cast is unchecked: it relies on the world's backend service being the fake one.
  platform::FakeGameBackend& backend() { return *static_cast<platform::FakeGameBackend*>(world->service<platform::GameBackend>()); }
  int apples() { return tables().user_data.UserData.UserData_Apple; }
  nlohmann::json file(const TableInfo& table) { return saved(std::string(table.resource_name)); }
  // The player's record as written to disk (one object).
  nlohmann::json saved_user() {
    settle();
    auto r = read_save_file(save_file(std::string(Json_UserData::kInfo.resource_name)),
                            world->settings().get_string(JsonManager::kSaveKeySetting), SaveShape::object);
    // A failed read gives a null json value, so comparing one of its fields with a number fails
    // the test instead of passing by accident.
    return r.status == SaveReadStatus::ok ? r.json : nlohmann::json();
  }
  // Runs the boot again after a restart, up to the main scene's start-up.
  void run_to_main_again() {
    // A caller may not have stepped a frame since asking for the restart, and the old Main scene
    // could still be active. This lead time keeps the wait below from ending on that old scene.
    run(0.5);
    // A fatal assertion in a helper leaves only the helper; the calling test goes on after it.
    ASSERT_TRUE(world->run_until([&] { return world->scenes().active_scene() == "Main"; }, 5000, kFrame));
    run(1.0);
  }
};

TEST_F(CheatMenu, OpeningShowsTheMenuHidesTheOptionsAndWritesThePlayerEvent) {
  engine::popups(*world).show("UI-Popup_Option");
  CheatManager::instnace(*world)->Open_Cheat();
  run(0.1);
  EXPECT_TRUE(engine::popups(*world).is_visible(UI_Popup_Cheat::kPopup));
  EXPECT_FALSE(engine::popups(*world).is_visible("UI-Popup_Option"));
  ASSERT_EQ(backend().player_events.size(), 1u);
  EXPECT_EQ(backend().player_events[0].name, "player_chest_opened");
  const platform::BackendData want{{"ChestType", BackendAuth::instance(*world)->backendId}, {"LevelId", "1"}};
  EXPECT_EQ(backend().player_events[0].body, want);
  // Without this, an empty id on both sides would satisfy the comparison above.
  EXPECT_FALSE(want.at("ChestType").empty());
  EXPECT_EQ(CheatManager::instnace(*world)->last_event->reply, "ok");
  // A failed event is only logged.
  backend().fail_next(platform::BackendOp::player_event);
  // The menu is still open here, so this also shows that opening it again sends another event and
  // that the failure does not close it.
  CheatManager::instnace(*world)->Open_Cheat();
  run(0.1);
  // rfind with position 0 tests for a prefix: the reply begins with the failure code, and the rest
  // is free.
  EXPECT_EQ(CheatManager::instnace(*world)->last_event->reply.rfind("scripted_failure", 0), 0u);
  EXPECT_TRUE(engine::popups(*world).is_visible(UI_Popup_Cheat::kPopup));
}

// A field is emptied only when its text is accepted; refused text stays for the player to correct.
// The whole text must be a number, so 12abc adds nothing, and 2147483648, one above the largest
// 32-bit int, is refused rather than wrapped. The keyword is case-sensitive. Its row comes last
// because it turns on Cheat_Pool, which the earlier rows expect to be off.
TEST_F(CheatMenu, TheAppleFieldTakesWholeNumbersAndTheKeywordOnly) {
  struct Case {
    const char* text;
    int apples_added;
    const char* field_after;
    bool pool;
  } cases[] = {
      {"12abc", 0, "12abc", false}, {"Hollyvine", 0, "Hollyvine", false}, {"", 0, "", false},
      {"2147483648", 0, "2147483648", false}, {"-50", -50, "", false}, {" 40", 40, "", false},
      {"hollyvine", 0, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Measured afresh for each row, since the apples from earlier rows stay: after -50 and 40 the
    // total is 10 below the start.
    const int before = apples();
    menu().cheat_apple->set_text(c.text);
    menu().Get_Cheat_Apple();
    EXPECT_EQ(apples() - before, c.apples_added);
    EXPECT_EQ(menu().cheat_apple->text(), c.field_after);
    EXPECT_EQ(ScreenControl::instance(*world)->Cheat_Pool, c.pool);
  }
  // Looked up after the loop, when the keyword row has run.
  auto* room = world->find_object("Rooms/Room_Waterpark");
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->active_self());
}

TEST_F(CheatMenu, BusinessLevelsAreStoredAsGivenAndSaved) {
  auto& m = menu();
  m.cheat_business[0]->set_text("0");
  // The handler counts businesses from 1 while the fields and rows count from 0: argument 1 reads
  // field 0 and writes row 0.
  m.Get_Cheat_Business_Lv(1);
  m.cheat_business[4]->set_text("999");
  m.Get_Cheat_Business_Lv(5);
  m.cheat_business[2]->set_text("x");
  m.Get_Cheat_Business_Lv(3);
  const auto& rows = tables().staff_business.List_Business_Staff;
  // Neither 0 nor 999 is clamped to a level range.
  EXPECT_EQ(rows[0].Staff_Business_lv, 0);
  EXPECT_EQ(rows[4].Staff_Business_lv, 999);
  EXPECT_EQ(m.cheat_business[2]->text(), "x");
  EXPECT_EQ(m.cheat_business[0]->text(), "");
  // No game-wide save is called here, so the handler itself must have written the table.
  const auto saved_rows = file(Json_Staff_Business::kInfo);
  ASSERT_TRUE(saved_rows.is_array());
  EXPECT_EQ(saved_rows[0]["Staff_Business_lv"], 0);
  EXPECT_EQ(saved_rows[4]["Staff_Business_lv"], 999);
}

TEST_F(CheatMenu, CompletionCheatsChangeTheFilesOnlyAtTheGameWideSave) {
  const auto daily_before = file(Json_Daily_Quest::kInfo);
  const auto achievements_before = file(Json_Achievement_Quest::kInfo);
  menu().Daily_Complete();
  menu().Achievement_Complete();
  // In memory the rows are complete at once; only the files lag behind.
  for (const auto& row : tables().achievement_quest.List_Achievement_Quest)
    EXPECT_EQ(row.Achievement_Quest_Count, row.Achievement_Quest_Max_Count);
  EXPECT_TRUE(tables().achievement_quest.isComplete);
  EXPECT_EQ(file(Json_Daily_Quest::kInfo), daily_before);
  EXPECT_EQ(file(Json_Achievement_Quest::kInfo), achievements_before);
  gm().GameSave();
  EXPECT_NE(file(Json_Achievement_Quest::kInfo), achievements_before);
}

TEST_F(CheatMenu, ASpecialGuestAlreadyVisitingOnlyClosesTheMenu) {
  auto* pool = Pooling_Guest::instance(*world);
  menu().Spawn_Cheat_Polibear();
  EXPECT_FALSE(engine::popups(*world).is_visible(UI_Popup_Cheat::kPopup));
  auto* bear = pool->Special_Guest_Polibear;
  ASSERT_TRUE(bear->object().active_self());
  EXPECT_EQ(bear->data_special.index(), tables().guest.List_Guest_Normal[46].index);
  const auto at = bear->object().transform().local_position;
  // The spawn point varies in x, so the check is a range 0.3 wide around -1.7.
  EXPECT_GE(at.x, -1.85);
  EXPECT_LE(at.x, -1.55);
  // Lets the bear walk on before the second call, so that a fresh spawn would move it. No frame
  // runs between reading its position and comparing it, which is why exact equality can hold.
  run(0.5);
  const auto walked = bear->object().transform().local_position;
  menu().Spawn_Cheat_Polibear();
  EXPECT_FALSE(engine::popups(*world).is_visible(UI_Popup_Cheat::kPopup));
  EXPECT_EQ(bear->object().transform().local_position, walked) << "the visiting bear is left alone";
  // The space rabbit comes in its ship, at the top of the screen.
  menu().Spawn_Cheat_Spacerabbit();
  auto* ship = pool->Special_Guest_SpaceShip;
  ASSERT_TRUE(ship->object().active_self());
  EXPECT_EQ(ship->data_special.index(), tables().guest.List_Guest_Normal[29].index);
}

TEST_F(CheatMenu, TheDataResetRebuildsTheTablesEmptiesThePreferencesAndStartsANewGame) {
  const int start_apples = apples();
  menu().cheat_apple->set_text("5000");
  menu().Get_Cheat_Apple();
  // Marks the whole guide line as cleared and saves it, so the test can tell a table the reset
  // leaves alone from one it rebuilds.
  for (auto& row : tables().guide_quest.List_GuideQuest) row.Guide_Clear_Check = 1;
  tables().guide_quest.Save_Json_GuideQuest();
  settle();
  world->prefs().set_int("Some_Developer_Pref", 3);
  const auto guide_on_disk = file(Json_GuideQuest::kInfo);
  menu().Cheat_Data_Reset();
  EXPECT_EQ(world->clock().time_scale(), 1);
  // The default of -1 comes back only when the key is gone, so this tells a removed preference
  // from one set to 0.
  EXPECT_EQ(world->prefs().get_int("GuestConnected", -1), -1);
  EXPECT_EQ(world->prefs().get_int("Some_Developer_Pref", -1), -1);
  // The 22 tables are on disk afresh; the guide line is as it was.
  EXPECT_EQ(apples(), start_apples);
  EXPECT_EQ(saved_user()["UserData_Apple"], start_apples);
  // The reset itself does not touch the guide file, which still holds the cleared rows. They
  // return to 0 later, when the boot finds a new game, as the last loop checks.
  EXPECT_EQ(file(Json_GuideQuest::kInfo), guide_on_disk);
  world->frame(kFrame);
  EXPECT_EQ(world->scenes().active_scene(), "Title");
  run_to_main_again();
  EXPECT_EQ(JsonManager::instance(*world)->LoadType, 1) << "a new game";
  for (const auto& row : tables().guide_quest.List_GuideQuest) EXPECT_EQ(row.Guide_Clear_Check, 0);
}

TEST_F(CheatMenu, BackToThePastMakesTheRestartCountANewDay) {
  // Set to 1 first, so that the 0 after the restart shows the new day cleared it.
  tables().user_data.UserData.UserData_GetAttendance = 1;
  tables().user_data.Save_Json_UserData();
  const int day = tables().user_data.UserData.UserData_D_Day;
  menu().Cheat_BacktothePast();
  EXPECT_EQ(tables().user_data.UserData.UserData_Login_Time, "1/1/1900 5:56:50 AM");
  EXPECT_EQ(saved_user()["UserData_Login_Time"], "1/1/1900 5:56:50 AM");
  run_to_main_again();
  // However long ago the stored login lies, the restart adds one day, not the number of days
  // between.
  EXPECT_EQ(tables().user_data.UserData.UserData_D_Day, day + 1);
  EXPECT_EQ(tables().user_data.UserData.UserData_GetAttendance, 0);
}

TEST_F(CheatMenu, TheFrameCheckToggleShowsThenHidesTheOverlayAndTheAdToggleNamesItsState) {
  auto& m = menu();
  ASSERT_NE(gm().FrameCheck, nullptr);
  EXPECT_FALSE(gm().FrameCheck->active_self());
  m.Toggle_FrameCheck();
  EXPECT_TRUE(m.isFramecheck);
  EXPECT_TRUE(gm().FrameCheck->active_self());
  m.Toggle_FrameCheck();
  EXPECT_FALSE(gm().FrameCheck->active_self());
  auto* ads = ADManager::instance(*world);
  // The starting state is read rather than assumed. The label names the state after the toggle: if
  // it was on, the first call turns it off and the text ends in False.
  const bool was = ads->Cheat_Ad;
  m.Cheat_AD_OnOff();
  EXPECT_EQ(ads->Cheat_Ad, !was);
  EXPECT_EQ(m.Cheat_Ad_Text->text(), was ? "Show AD : False" : "Show AD : True");
  m.Cheat_AD_OnOff();
  EXPECT_EQ(m.Cheat_Ad_Text->text(), was ? "Show AD : True" : "Show AD : False");
}

TEST_F(CheatMenu, PagesShowOneAtATimeAndPanelsHideTheMainPage) {
  auto& m = menu();
  m.Select_Cheat_Page(2);
  EXPECT_EQ(m.page(), 2);
  // A page number outside the menu's range is ignored, and the current page stays.
  m.Select_Cheat_Page(7);
  EXPECT_EQ(m.page(), 2);
  m.Cheat_Money();
  // -1 means that no main page is showing while a panel is open.
  EXPECT_EQ(m.page(), -1);
  EXPECT_TRUE(m.Cheat_Menu_Money->active_self());
  m.Cheat_SpecialGuest();
  EXPECT_FALSE(m.Cheat_Menu_Money->active_self());
  EXPECT_TRUE(m.Cheat_Menu_Special->active_self());
  m.Cheat_Menu_Page();
  EXPECT_FALSE(m.Cheat_Menu_Special->active_self());
  // The page chosen before the panels were opened is remembered and comes back.
  EXPECT_EQ(m.page(), 2);
  // Every button of the design names a handler the menu has.
  for (auto* b : m.object().get_components_in_children<Cheat_Button>(true)) EXPECT_TRUE(UI_Popup_Cheat::handlers().contains(b->handler)) << b->handler;
}

}  // namespace
}  // namespace pawspa::testing
