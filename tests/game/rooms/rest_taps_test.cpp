// The rest room's taps on the shipped tables: the cushions' routing to the send-to-rest window,
// the staff windows and the shop; the guide arrow; the speech bubble's window with its honor
// drop (close control and back key); the computer's five openings in a minute. The shop and the
// report book come as recording designs laid over the shipped popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string_view>

#include "support/tutorial_probe.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/pickup.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/rest/data_rest_cushion_speech.h"
#include "game/rooms/rest/data_rest_pc.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/rooms/rest/ui_popup_rest_speechbox.h"
#include "game/services/sdk_manager.h"
#include "game/staff/ui_staff_detail.h"
#include "game/staff/ui_staff_rest.h"
#include "support/temp_dir.h"

namespace pawspa::testing {
namespace {

namespace fs = std::filesystem;

// The shipped data folder seen through links, with the report book's popup added as a plain
// design carrying its recording window.
void link_over(const fs::path& from, const fs::path& to, const std::string& deeper) {
  fs::create_directories(to);
  for (const auto& e : fs::directory_iterator(from)) {
    const auto name = e.path().filename().string();
    if (deeper.rfind(name, 0) == 0 && e.is_directory()) {
      const auto slash = deeper.find('/');
      link_over(e.path(), to / name, slash == std::string::npos ? "" : deeper.substr(slash + 1));
    } else {
      fs::create_symlink(e.path(), to / name);
    }
  }
}

class RestTaps : public SpaFixture {
 protected:
  void SetUp() override {
    const fs::path data = overlay.path() / "data";
    link_over(PAWSPA_SOURCE_DATA_DIR, data, "designs/popups");
    for (const auto& [name, window] : {std::pair{"UI-Popup_Report", "UI_Report"}}) {
      const fs::path design = data / "designs/popups" / (std::string(name) + ".json");
      fs::remove(design);  // a link to a shipped design: never write through it
      std::ofstream(design) << "{\"name\": \"" << name << "\", \"components\": [{\"type\": \"" << window << "\"}]}";
    }
    data_dir = data;
    SpaFixture::SetUp();
    engine::popups(*world).hide_all();
    // Out of the opening tutorial's overlay, so that taps are heard.
    if (!gm().Tutorial_Canvas) gm().Tutorial_Canvas = &world->create_object("Tutorial_Canvas_Test");
    tutorial_canvas = gm().Tutorial_Canvas;
    tutorial_canvas->set_active(false);
    if (gm().Tutorial_Fade) gm().Tutorial_Fade->set_active(false);
    gm().isTutorial = false;
    gm().isStory = false;
    gm().isGameInitialize = true;
  }
  RestManager& room() { return *RestManager::instance(*world); }
  Data_Rest_Cushion& cushion(int k) { return *room().cushion(k); }
  Data_Staff_Massage& massage(int k) { return tables().staff_massage.List_Massage_Staff.at(static_cast<std::size_t>(k)); }
  Data_Staff_Hair& hair(int k) { return tables().staff_hair.List_Staff_Hair.at(static_cast<std::size_t>(k)); }
  engine::PopupLayer& popups() { return engine::popups(*world); }
  // A press on the handler's object and its release, over it or elsewhere.
  template <class H>
  void tap(H& h, bool over = true) {
    engine::PointerEvent e;
    e.over = true;
    h.on_pointer_down(e);
    e.over = over;
    h.on_pointer_up(e);
  }
  void seat_massage(int cushion_k, int row) {
    auto& s = massage(row);
    s.Staff_Massage_get = 1;
    s.Staff_Massage_work = 0;
    s.Staff_Massage_tired = 50;
    s.Staff_Massage_hp = 100;
    room().Restroom_Cushion_Buy(cushion_k);
    ASSERT_TRUE(cushion(cushion_k).Rest_Staff_Massage(row));
  }
  std::vector<PickUp*> honor_shown() {
    std::vector<PickUp*> out;
    for (auto* o : Pooling_Item::instance(*world)->List_Item_Honor)
      if (o->active_self()) out.push_back(o->get_component<PickUp>());
    return out;
  }
  int sdk_asked(const std::string& request) {
    int n = 0;
    for (const auto& r : SdkManager::instance(*world)->requests) n += r == request ? 1 : 0;
    return n;
  }

  testsupport::TempDir overlay;
  engine::GameObject* tutorial_canvas = nullptr;
};

TEST_F(RestTaps, ACushionReleaseRoutesByItsStateAndAlwaysEndsTheSelection) {
  seat_massage(0, 2);  // cushion 0: massage staff row 2 resting
  room().Restroom_Cushion_Buy(1);  // cushion 1: bought and free; 2 and 3 not bought
  struct Case {
    const char* what;
    int k;
    bool over;
    std::function<void()> before;
    const char* popup;  // the popup that shows after the release, or null
  };
  const Case cases[] = {
      {"free", 1, true, [] {}, UI_Staff_Rest::kPopup},
      {"resting", 0, true, [] {}, UI_Staff_Massage_Detail::kPopupName},
      {"resting under the tutorial canvas", 0, true, [&] { tutorial_canvas->set_active(true); }, nullptr},
      {"unbought, play started", 3, true, [] {}, "UI-Popup_Facility"},
      {"unbought, during the tutorial", 3, true, [&] { gm().isGameInitialize = false; }, nullptr},
      {"free, a popup shows", 1, true, [&] { popups().show("UI-Popup_Report"); }, "UI-Popup_Report"},
      {"free, released elsewhere", 1, false, [] {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    popups().hide_all();
    run(0.05);
    gm().isGameInitialize = true;
    gm().isTutorial = false;
    tutorial_canvas->set_active(false);
    c.before();
    tap(cushion(c.k), c.over);
    EXPECT_EQ(gm().Select_Guest, nullptr);
    const auto shown = popups().visible();
    if (!c.popup) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    // The shop comes with its detail panel; every other window alone.
    const std::size_t expected = std::string_view(c.popup) == UI_Facility::kPopup ? 2u : 1u;
    ASSERT_EQ(shown.size(), expected);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto* p) { return p->name() == c.popup; }));
  }
}

TEST_F(RestTaps, EachWindowIsOpenedOnItsCushionOrStaffMember) {
  seat_massage(0, 2);
  room().Restroom_Cushion_Buy(1);
  // The seating ended the rest chapter and opened the next one: reopen it, close the box.
  for (auto& line : tables().tutorial.Tutorial_Rest) line.Tutorial_Get = 0;
  tutorial_canvas->set_active(false);

  tap(cushion(1));
  ASSERT_NE(UI_Staff_Rest::instance(*world), nullptr);
  EXPECT_EQ(UI_Staff_Rest::instance(*world)->cushion_num, 1);
  EXPECT_EQ(sdk_asked("ShowYouMeng(view_show,RestUI_show)"), 1);
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Rest_Step6");  // the rest chapter is still open

  popups().hide_all();
  tap(cushion(0));
  ASSERT_NE(UI_Staff_Massage_Detail::instance(*world), nullptr);
  EXPECT_EQ(UI_Staff_Massage_Detail::instance(*world)->staff_num, 2);
  EXPECT_EQ(testsupport::tutorial_step(*world), "Tutorial_Rest_Instant_Step2");

  popups().hide_all();
  tap(cushion(3));
  // The shop on its rest-room tab, with the fourth cushion's panel open.
  auto* shop = UI_Facility::instance(*world);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->Menu_Restroom && shop->Menu_Restroom->active_self());
  EXPECT_TRUE(popups().is_visible("UI-Popup_Facility_Info_Restroom"));

  // Presses do not select while the tutorial runs.
  popups().hide_all();
  gm().isTutorial = true;
  engine::PointerEvent e;
  cushion(1).on_pointer_down(e);
  EXPECT_EQ(gm().Select_Guest, nullptr);
}

TEST_F(RestTaps, TheGuideArrowShowsOverBoughtFreeCushionsUntilTheNextRelease) {
  seat_massage(0, 2);
  room().Restroom_Cushion_Buy(1);
  room().GuideArrow_RestStaff();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cushion(k).GuideArrow->active_self(), k == 1) << k;
  run(0.35);
  const double y = cushion(1).GuideArrow->transform().local_position.y;
  EXPECT_LT(y, 1.05);
  EXPECT_GT(y, 0.75);
  tap(cushion(2), false);
  EXPECT_FALSE(cushion(1).GuideArrow->active_self());
}

class RestSpeech : public RestTaps {
 protected:
  // Hair staff row 0 of look 4 resting on cushion 2, its bubble up.
  void bubble_up() {
    auto& s = hair(0);
    s.Staff_Hair_get = 1;
    s.Staff_Hair_work = 0;
    s.Staff_Hair_type = 4;
    s.Staff_Hair_tired = 40;
    s.Staff_Hair_hp = 100;
    room().Restroom_Cushion_Buy(2);
    ASSERT_TRUE(cushion(2).Rest_Staff_Hair(0));
    cushion(2).TimeSync();
    cushion(2).OnSpeech();
  }
  Data_Rest_Cushion_Speech& bubble() { return *cushion(2).Speech->get_component<Data_Rest_Cushion_Speech>(); }
  // The sum of the counts of every row of that code, and how many rows it has.
  int rows_of(int type) {
    int n = 0;
    for (const auto& r : tables().achievement_quest.List_Achievement_Quest) n += r.Achievement_Quest_Type == type ? 1 : 0;
    return n;
  }
  int dailies_of(int type) {
    int n = 0;
    for (const auto& r : tables().daily_quest.List_Daily_Quest) n += r.Daily_Quest_Type == type ? 1 : 0;
    return n;
  }
  int achievements(int type) {
    int n = 0;
    for (const auto& r : tables().achievement_quest.List_Achievement_Quest)
      n += r.Achievement_Quest_Type == type ? r.Achievement_Quest_Count : 0;
    return n;
  }
  int dailies(int type) {
    int n = 0;
    for (const auto& r : tables().daily_quest.List_Daily_Quest) n += r.Daily_Quest_Type == type ? r.Daily_Quest_Count : 0;
    return n;
  }
  std::string text(const std::string& key) { return Json_TextData::instance(*world)->GetTextData(key); }
};

TEST_F(RestSpeech, ABubbleOpensItsStaffMembersLineCountsAndIsHiddenUntilTheNextRoll) {
  for (auto& r : tables().daily_quest.List_Daily_Quest) r.Daily_Quest_Accept = 1;
  bubble_up();
  const int a9 = achievements(9), d6 = dailies(6);
  tap(bubble());
  auto* window = UI_Popup_Rest_SpeechBox::instance(*world);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(popups().is_visible(UI_Popup_Rest_SpeechBox::kPopup));
  EXPECT_EQ(window->data_cushion, &cushion(2));
  EXPECT_EQ(window->staff_type, 1);
  EXPECT_EQ(window->Icon->sprite, window->hair_icon.at(4).sprite);
  const auto& book = tables().dictionary_staff_hair.List_Dictionary_Staff_Hair.at(4);
  EXPECT_EQ(window->Name->text(), text(book.Dictionary_Staff_Hair_Name));
  EXPECT_NE(window->Name->text(), book.Dictionary_Staff_Hair_Name) << "the name has a text";
  const std::string lines[] = {text(book.Dictionary_Staff_Hair_Rest_00), text(book.Dictionary_Staff_Hair_Rest_01),
                               text(book.Dictionary_Staff_Hair_Rest_02)};
  EXPECT_NE(std::find(std::begin(lines), std::end(lines), window->Content->text()), std::end(lines));
  EXPECT_NE(lines[0], book.Dictionary_Staff_Hair_Rest_00) << "the line has a text";
  // Every row of the code goes up by one.
  ASSERT_GT(rows_of(9), 0);
  ASSERT_GT(dailies_of(6), 0);
  EXPECT_EQ(achievements(9), a9 + rows_of(9));
  EXPECT_EQ(dailies(6), d6 + dailies_of(6));
  EXPECT_FALSE(cushion(2).Speech->active_self());
  EXPECT_EQ(gm().Select_Guest, nullptr);

  // A kind the window does not know shows the empty key's texts and still counts.
  popups().hide_all();
  run(0.05);
  cushion(2).OnSpeech();
  bubble().staff_type = 7;
  tap(bubble());
  EXPECT_EQ(UI_Popup_Rest_SpeechBox::instance(*world)->Name->text(), text(""));
  EXPECT_EQ(achievements(9), a9 + 2 * rows_of(9));
}

TEST_F(RestSpeech, ClosingDropsOneHonorOnceByTheCloseControlOrTheBackKeyAndItReachesTheBalance) {
  bubble_up();
  const engine::Vec3 at = cushion(2).object().position();
  tap(bubble());
  auto* window = UI_Popup_Rest_SpeechBox::instance(*world);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->Btn_Close, nullptr);
  window->Btn_Close->on_click();
  window->Hide_Popup();  // a second call of the same opening drops nothing more
  run(1.2);              // the hop and the settle
  auto shown = honor_shown();
  ASSERT_EQ(shown.size(), 1u);
  auto* honor = dynamic_cast<Data_Honor*>(shown.front());
  ASSERT_NE(honor, nullptr);
  EXPECT_EQ(honor->id, 2);
  EXPECT_EQ(honor->Table_Num, 2);
  EXPECT_GE(honor->value, 1.0);
  EXPECT_LE(honor->value, 4.0);
  EXPECT_EQ(honor->value, static_cast<double>(static_cast<float>(honor->value))) << "drawn in single precision";
  // Landed within 0.3 of the cushion 0.75 below it, then 0.1 further out and down.
  const engine::Vec3 p = honor->object().position();
  EXPECT_NEAR(p.y, at.y - 0.85, 1e-6);
  EXPECT_GE(std::abs(p.x - at.x), 0.1 - 1e-9);
  EXPECT_LE(std::abs(p.x - at.x), 0.4 + 1e-9);
  EXPECT_NEAR(honor->object().transform().local_scale.x, 0.8, 1e-9);

  // The back key closes the next opening and drops its honor too.
  cushion(2).OnSpeech();
  tap(bubble());
  ASSERT_TRUE(popups().is_visible(UI_Popup_Rest_SpeechBox::kPopup));
  popups().force_enable_back_button();  // the opening tutorial holds it off
  EXPECT_TRUE(popups().handle_back());
  run(1.2);
  EXPECT_EQ(honor_shown().size(), 2u);

  // Collecting one collects both and credits their sum.
  const double before = tables().user_data.UserData.UserData_Honor;
  double sum = 0;
  for (auto* h : honor_shown()) sum += dynamic_cast<Data_Honor*>(h)->value;
  ItemManager::instance(*world)->GetItem_Honor(2, 2);  // as a tap on one of them
  run(3.0);
  EXPECT_TRUE(honor_shown().empty());
  EXPECT_NEAR(tables().user_data.UserData.UserData_Honor, before + sum, 1e-9);
}

TEST_F(RestSpeech, WithThePoolEmptyTheDropIsSkipped) {
  bubble_up();
  for (auto* o : Pooling_Item::instance(*world)->List_Item_Honor) o->set_active(true);
  const auto count = honor_shown().size();
  tap(bubble());
  popups().hide_all();
  run(0.1);
  EXPECT_EQ(honor_shown().size(), count);
}

class RestComputer : public RestTaps {
 protected:
  Data_Rest_PC& pc() { return *RestManager::instance(*world)->object().find("Computer")->get_component<Data_Rest_PC>(); }
  Data_Report& report38() { return tables().report.List_Report.at(38); }
  void open_at(double wait) {
    run(wait);
    tap(pc());
    popups().hide_all();
  }
};

TEST_F(RestComputer, FiveOpeningsWithinAMinuteCountTheReportOnce) {
  report38().Report_Max_Num = 100;  // so every count shows
  const int base = report38().Report_Check_num;
  EXPECT_EQ(pc().Count_Pc, 0);
  for (int i = 0; i < 5; ++i) open_at(i == 0 ? 0 : 10);  // within 50 s
  EXPECT_EQ(pc().Count_Pc, 5);
  EXPECT_EQ(report38().Report_Check_num, base + 1);
  open_at(5);  // a sixth in the same minute
  EXPECT_EQ(report38().Report_Check_num, base + 1);
  run(16);  // the minute is over
  EXPECT_EQ(pc().Count_Pc, 0);
  EXPECT_EQ(pc().Count_Time, 0.0f);

  for (int i = 0; i < 5; ++i) open_at(i == 0 ? 0 : 17.5);  // the fifth after the minute
  EXPECT_EQ(report38().Report_Check_num, base + 1);
}

TEST_F(RestComputer, BeforeStartUpEndsTheReleaseOpensNothingButTheMinuteStillRuns) {
  gm().isGameInitialize = false;
  engine::PointerEvent e;
  e.over = true;
  pc().on_pointer_down(e);
  EXPECT_EQ(gm().Select_Guest, &pc().object());
  pc().on_pointer_up(e);
  EXPECT_EQ(gm().Select_Guest, nullptr);
  EXPECT_TRUE(popups().visible().empty());
  EXPECT_EQ(pc().Count_Pc, 0);
  pc().Count_Pc = 2;
  run(61);
  EXPECT_EQ(pc().Count_Pc, 0);
}

}  // namespace
}  // namespace pawspa::testing
