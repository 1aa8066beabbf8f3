// The facility shop on the shipped tables and designs: the tabs, the tiles and their icons, the
// detail panels' opening variant, strip and selection, the quest arrows of the window and the
// panels, the salon button, and the developer grant of the salon.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/screen_control.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/quest_line_checks.h"
#include "game/progression/spa_fixture.h"
#include "engine/ui/render.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/rooms/facility/ui_facility_tiles.h"
#include "game/services/sdk_manager.h"

namespace pawspa::testing {
namespace {

// Drives the shop window and its detail panels in a running world. A test writes ownership, salon
// or quest state into the shared tables, calls a method of the window, a tile or a panel, and
// reads back active flags, sprites and popup visibility. Tiles and panels take their icons from
// arrays held by the window, so the window is normally shown first through shop(). A panel is
// looked up after the call that opens it. Ids tie the parts together: a category's base id plus a
// position names one variant.
class FacilityShop : public SpaFixture {
 protected:
  engine::PopupLayer& popups() { return engine::popups(*world); }
  // May be called repeatedly in one test: a visible window is not shown a second time, only
  // stepped another 0.05 s. After a hide, the same call brings it back.
  UI_Facility& shop() {
    if (!popups().is_visible(UI_Facility::kPopup)) popups().show(UI_Facility::kPopup);
    run(0.05);
    return *UI_Facility::instance(*world);
  }
  // The three accessors look the panel up on each call, so call them after the panel has been
  // opened, and assert the pointer before using it.
  UI_Facility_Menu_Detail_Massage* massage() { return UI_Facility_Menu_Detail_Massage::instance(*world); }
  UI_Facility_Menu_Detail_Restroom* rest() { return UI_Facility_Menu_Detail_Restroom::instance(*world); }
  UI_Facility_Menu_Detail_Hair* hair() { return UI_Facility_Menu_Detail_Hair::instance(*world); }
  template <class Tile>
  Tile& tile(int id) {
    // Id 30800 gives "UI-Popup_Facility/Panel/Menu_Field/Menu_Restroom/Tile_30800". The template
    // argument must be the component type that sits on that page's tiles.
    auto* o = world->find_object("UI-Popup_Facility/Panel/Menu_Field/" + page(id) + "Tile_" + std::to_string(id));
    EXPECT_NE(o, nullptr) << id;
    return *o->get_component<Tile>();
  }
  // Ids below 20000 are massage, 20000 to 29999 hair, and the rest the rest room. Hair tiles sit
  // one level deeper, inside the part shown for an open salon.
  static std::string page(int id) {
    if (id < 20000) return "Menu_Massage/";
    if (id < 30000) return "Menu_Hair/Open_Hair/";
    return "Menu_Restroom/";
  }
  // A null object counts as hidden.
  static bool on(const engine::GameObject* o) { return o && o->active_self(); }
  std::vector<Data_MassageObject>& counter() { return tables().massage_object.List_Massage_Counter; }
  std::vector<Data_MassageObject>& table1() { return tables().massage_object.List_Massage_Table_01; }
  // Returned by reference so that a test can set the state: 0 and 1 both refuse the stand's panel,
  // 2 lets it open.
  int& stand_open() { return tables().user_data.UserData.UserData_Hair_Salestand_Open; }
};

// Pages and tab sprites by tab id, and the salon tab's open and closed parts by the salon's state.
TEST_F(FacilityShop, SelectMenuShowsOneTabAndTheSalonPartByItsState) {
  struct Case {
    int id, hair_open;
    bool massage, hair, rest;
    int open_hair;  // 1 shown, 0 hidden, -1 as before (both were set shown before the call)
  };
  // Tab 7 does not exist: it hides all three pages and leaves all three tab buttons on sprite 0,
  // yet Menu_Field is still shown. Salon state 2 is neither 0 nor 1 and leaves both salon parts as
  // they were.
  const Case cases[] = {{0, 1, true, false, false, -1}, {2, 1, false, false, true, -1}, {1, 1, false, true, false, 1},
                        {1, 0, false, true, false, 0},  {1, 2, false, true, false, -1}, {7, 1, false, false, false, -1}};
  UI_Facility& s = shop();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " with the salon at " + std::to_string(c.hair_open));
    tables().user_data.UserData.UserData_Hair_Open = c.hair_open;
    // Both salon parts start shown, the field hidden and the arrow shown, so each change, or its
    // absence, is visible after the call. Without this reset one case would inherit the flags of
    // the case before.
    s.Open_Hair->set_active(true);
    s.Require_Hair->set_active(true);
    s.Menu_Field->set_active(false);
    s.GuideArrow->set_active(true);
    s.Select_Menu(c.id);
    EXPECT_TRUE(on(s.Menu_Field));
    EXPECT_EQ(on(s.Menu_Massage), c.massage);
    EXPECT_EQ(on(s.Menu_Hair), c.hair);
    EXPECT_EQ(on(s.Menu_Restroom), c.rest);
    EXPECT_EQ(s.Btn_Massage->sprite, s.Sprite_Massage[c.massage ? 1 : 0]);
    EXPECT_EQ(s.Btn_Hair->sprite, s.Sprite_Hair[c.hair ? 1 : 0]);
    EXPECT_EQ(s.Btn_Restroom->sprite, s.Sprite_Restroom[c.rest ? 1 : 0]);
    // With open_hair at -1 both conditions are true, so both parts must still be shown. With 1
    // only Open_Hair remains, with 0 only Require_Hair.
    EXPECT_EQ(on(s.Open_Hair), c.open_hair != 0);
    EXPECT_EQ(on(s.Require_Hair), c.open_hair != 1);
    EXPECT_TRUE(on(s.GuideArrow)) << "tabs leave the window arrow alone";
  }
}

TEST_F(FacilityShop, TilesShowTheLastEquippedIconOrTheEmptyFrame) {
  // Both flags are cleared in every row so that the result does not depend on what the shipped
  // tables own or equip.
  for (auto& r : counter()) r.Massage_get = r.Massage_set = 0;
  auto& rows = tables().rest_object.List_Rest_Cushion_04;
  for (auto& r : rows) r.Restroom_get = r.Restroom_set = 0;
  UI_Facility& s = shop();
  auto& t = tile<UI_Facility_Massage>(10700);
  // Shown by hand first: with nothing owned Set_Data does not touch the marker, while the later
  // call with an ordinary owned variant hides it.
  t.ui_Special->set_active(true);
  t.Set_Data();
  EXPECT_EQ(t.Enable, 0);
  EXPECT_TRUE(on(t.Empty));
  EXPECT_FALSE(on(&t.icon->object()));
  EXPECT_TRUE(on(t.ui_Special)) << "the marker keeps its state";

  // Rows 0 and 2 are owned and none is equipped, so the tile falls back to position 0 and not to
  // the latest owned row.
  counter()[0].Massage_get = counter()[2].Massage_get = 1;
  t.Set_Data();
  EXPECT_EQ(t.shown(), 0) << "owned, none equipped";
  EXPECT_FALSE(on(t.ui_Special));
  EXPECT_EQ(t.icon->sprite, s.Icon_Massage_Counter[0]);
  EXPECT_DOUBLE_EQ(t.icon->object().transform().local_position.y, 15);
  EXPECT_DOUBLE_EQ(t.icon->object().transform().local_scale.x, t.sizeScale);
  // With rows 1 and 2 both equipped the later one wins, and its special flag brings the marker
  // back. This time the refresh goes through the window, which must reach the tile by itself.
  counter()[1].Massage_set = counter()[2].Massage_set = 1;
  counter()[2].Massage_special = 1;
  s.Update_Massage_Field_Icon();
  EXPECT_EQ(t.shown(), 2) << "two equipped: the later";
  EXPECT_EQ(t.icon->sprite, s.Icon_Massage_Counter[2]);
  EXPECT_TRUE(on(t.ui_Special));

  auto& c4 = tile<UI_Facility_Restroom>(30800);
  // Only row 3 of the fourth cushion's list is set, so position 3 ties tile 30800 to that list.
  // The icons come from the window's cushion array.
  rows[3].Restroom_get = rows[3].Restroom_set = 1;
  s.Update_Restroom_Field_Icon();
  EXPECT_EQ(c4.Enable, 1);
  EXPECT_EQ(c4.shown(), 3) << "the fourth cushion's own list";
  EXPECT_EQ(c4.sprites, s.Icon_Restroom_Cushion);
}

TEST_F(FacilityShop, TheStandTileOpensOnlyOnceTheStandIsOpen) {
  shop().Select_Menu(1);
  auto& stand = tile<UI_Facility_Hair>(20100);
  for (int state : {0, 1}) {
    stand_open() = state;
    // Clears the last message, so the second pass cannot succeed on the toast left by the first.
    gm().Send_System_Message("");
    stand.Go_Menu_Detail();
    EXPECT_EQ(gm().last_system_message(), "The wig stand is not open yet.");
    EXPECT_FALSE(popups().is_visible(HairFacility::kPopup));
  }
  tile<UI_Facility_Hair>(20200).Go_Menu_Detail();
  EXPECT_TRUE(popups().is_visible(HairFacility::kPopup)) << "a chair opens whatever the stand's state";
  ASSERT_NE(hair(), nullptr);
  EXPECT_EQ(hair()->Detail_Menu, "HairChair_01");
  // The chair and the stand share one popup. It has to be hidden here, or the visibility check
  // below would hold even if the stand opened nothing.
  popups().hide(HairFacility::kPopup);
  stand_open() = 2;
  stand.Go_Menu_Detail();
  ASSERT_TRUE(popups().is_visible(HairFacility::kPopup));
  EXPECT_EQ(hair()->Detail_Menu, "Hair_SaleStand");
}

// The opening variant: the first not owned, else the first equipped, else position 0; the strip
// follows the icon array and only the opening slot shows its marker.
TEST_F(FacilityShop, APanelOpensOnTheNextVariantToBuy) {
  struct Case {
    std::vector<int> get, set;
    int opens;
  };
  // In the second case position 1 is equipped, but position 3 is the first not owned and wins. In
  // the third all are owned and positions 2 and 3 are equipped: the panel takes the first, 2,
  // whereas a tile would show the later one.
  const Case cases[] = {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0},
                        {{1, 1, 1, 0, 0}, {0, 1, 0, 0, 0}, 3},
                        {{1, 1, 1, 1, 1}, {0, 0, 1, 1, 0}, 2},
                        {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, 0}};
  UI_Facility& s = shop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens);
    // Each case needs an entry for every row of the table, because the vectors are indexed by row.
    // A longer table needs longer cases.
    for (std::size_t i = 0; i < table1().size(); ++i) {
      table1()[i].Massage_get = c.get[i];
      table1()[i].Massage_set = c.set[i];
    }
    s.Go_Menu_Detail_Massage(10100);
    auto* p = massage();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->cur_number, c.opens);
    // The index is the category's base id plus the position, so opening on position 3 gives 10103.
    EXPECT_EQ(p->cur_Index, 10100 + c.opens);
    EXPECT_EQ(p->Detail_Icon->sprite, s.Icon_Massage_Table[static_cast<std::size_t>(c.opens)]);
    EXPECT_TRUE(on(&p->Detail_Icon->object()));
    for (std::size_t i = 0; i < p->Detail_Item_List.size(); ++i) {
      auto* item = p->Detail_Item_List[i]->get_component<UI_Facility_Menu_Detail_Massage_Item>();
      // Slots beyond the icon array are hidden, but they are still numbered from the base id.
      EXPECT_EQ(on(p->Detail_Item_List[i]), i < s.Icon_Massage_Table.size());
      EXPECT_EQ(item->id, 10100 + static_cast<int>(i));
      EXPECT_EQ(on(item->Selected), static_cast<int>(i) == c.opens);
    }
    // Hidden again so that the next case goes through a fresh opening.
    popups().hide(MassageFacility::kPopup);
  }
}

// The panel's X hides the panel (and only it): the shop under it stays open.
TEST_F(FacilityShop, EachPanelsCloseButtonHidesThePanel) {
  // The close button is found through a function and not stored as a pointer, because the panel's
  // instance is looked up only after open has run.
  struct Case {
    const char* popup;
    void (*open)(UI_Facility&);
    engine::GameObject* (*close)(engine::World&);
  } cases[] = {
      {MassageFacility::kPopup, [](UI_Facility& s) { s.Go_Menu_Detail_Massage(10100); },
       [](engine::World& w) { return UI_Facility_Menu_Detail_Massage::instance(w)->Btn_Close; }},
      {RestFacility::kPopup, [](UI_Facility& s) { s.Go_Menu_Detail_Restroom(30400); },
       [](engine::World& w) { return UI_Facility_Menu_Detail_Restroom::instance(w)->Btn_Close; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popup);
    c.open(shop());
    ASSERT_TRUE(popups().is_visible(c.popup));
    engine::GameObject* x = c.close(*world);
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(x->get_component<engine::Button>()->click());
    // The click only starts the closing; the frames that follow let the popup layer settle before
    // visibility is read.
    run(0.05);
    EXPECT_FALSE(popups().is_visible(c.popup));
    EXPECT_TRUE(popups().is_visible(UI_Facility::kPopup));
  }
}

// A toast and the floating texts draw above the open panel (and the shop under it); the toast
// takes no taps from it.
TEST_F(FacilityShop, AToastDrawsAboveTheDetailPanelAndLeavesItsTaps) {
  shop().Go_Menu_Detail_Massage(10100);
  GameManager::instance(*world)->Send_System_Message("Not enough apples.");
  run(0.05);
  const auto groups = engine::collect_canvases(*world);
  // Returns the position of the first matching canvas in the collected list, where a later
  // position draws on top, or -1 when none matches.
  auto at = [&](auto&& is) {
    for (std::size_t k = 0; k < groups.size(); ++k)
      if (groups[k].canvas && is(groups[k].canvas->object())) return static_cast<int>(k);
    return -1;
  };
  const int panel = at([](const engine::GameObject& o) { return o.name() == MassageFacility::kPopup; });
  const int toast = at([](const engine::GameObject& o) { return o.name() == "Canvas_SystemMessage"; });
  const int texts = at([](const engine::GameObject& o) { return o.name() == "Canvas_ItemText"; });
  // Asserted first, because a missing panel would be -1 and any canvas found would then count as
  // above it.
  ASSERT_GE(panel, 0);
  EXPECT_GT(toast, panel);
  EXPECT_GT(texts, panel);
  const auto* message = world->find_object("MainScene/Canvas_SystemMessage/SystemMessage");
  ASSERT_NE(message, nullptr);
  const engine::Rect r = message->get_component<engine::RectTransform>()->screen_rect();
  // Tests the exact centre of the toast, where it would be hit if it accepted taps. Something else
  // must be hit there, so a null result fails as well.
  engine::Graphic* hit = engine::ui_hit(*world, r.center());
  ASSERT_NE(hit, nullptr);
  EXPECT_NE(&hit->object(), message) << "the toast's panel takes no taps";
}

TEST_F(FacilityShop, ASlotTapSelectsItsVariantAndKeepsTheIconSize) {
  shop().Go_Menu_Detail_Massage(10700);
  auto* p = massage();
  ASSERT_NE(p, nullptr);
  // Shown by hand so that the check below proves a selection hides it.
  p->GuideArrow->set_active(true);
  auto* rt = p->Detail_Icon->object().get_component<engine::RectTransform>();
  // An unusual size, so that resizing the icon to fit its sprite would be noticed.
  rt->size = {321, 123};
  p->Detail_Item_List[2]->get_component<UI_Facility_Menu_Detail_Massage_Item>()->Select_Item();
  EXPECT_EQ(p->cur_Index, 10702);
  EXPECT_EQ(p->cur_number, 2);
  EXPECT_EQ(p->Detail_Icon->sprite, UI_Facility::instance(*world)->Icon_Massage_Counter[2]);
  EXPECT_DOUBLE_EQ(rt->size.x, 321) << "the sprite changes, not the size";
  EXPECT_FALSE(on(p->GuideArrow));
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(on(p->Detail_Item_List[i]->get_component<UI_Facility_Menu_Detail_Massage_Item>()->Selected), i == 2);

  // A slot past the end of the slot list (a longer icon array) selects nothing.
  counter().pop_back();
  // The list has just lost its last row, so position 3 is past its end and the selection made by
  // the tap, position 2, must stand.
  p->Select_Detail_Item(10703, 3);
  EXPECT_EQ(p->cur_number, 2);
  // An icon array shorter than the list is never read past its end.
  auto& icons = UI_Facility::instance(*world)->Icon_Massage_Counter;
  // Two icons leave only positions 0 and 1 drawable while the list still has a row at position 2.
  // Selecting it moves the position but must not touch the sprite.
  icons.resize(2);
  p->Set_Detail(10700);
  // Taken after Set_Detail, which lays the panel out again and may change the icon itself.
  const std::string before = p->Detail_Icon->sprite;
  p->Select_Detail_Item(10702, 2);
  EXPECT_EQ(p->cur_number, 2);
  EXPECT_EQ(p->Detail_Icon->sprite, before) << "icon unchanged";
}

TEST_F(FacilityShop, EmptyListsAndOtherRoomsIdsOpenNothingToBuy) {
  shop().Go_Menu_Detail_Massage(30100);  // fresh panel, id of another room
  auto* p = massage();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->Detail_Menu.empty());
  for (auto* slot : p->Detail_Item_List) EXPECT_FALSE(on(slot));

  tables().massage_object.List_Massage_Pond.clear();
  // The category is recognised from the id alone, so its key is set even though the list is empty.
  // With no variant to act on, the icon and all three buttons are hidden.
  p->Set_Detail(11100);
  EXPECT_EQ(p->Detail_Menu, "Massage_Pond");
  EXPECT_FALSE(on(&p->Detail_Icon->object())) << "no variant";
  EXPECT_FALSE(on(p->Button_Buy));
  EXPECT_FALSE(on(p->Button_Equip));
  EXPECT_FALSE(on(p->Button_Equiped));

  // Once a category is open, another room's id lays it out again numbered from that id.
  p->Set_Detail(10700);
  p->Set_Detail(30100);
  EXPECT_EQ(p->Detail_Menu, "Massage_Counter");
  // The category key stays that of 10700 while the slots count from the new id: 30100 + 1 = 30101.
  EXPECT_EQ(p->Detail_Item_List[1]->get_component<UI_Facility_Menu_Detail_Massage_Item>()->id, 30101);
}

TEST_F(FacilityShop, LunaArrowsGoOnFromTheWindowIntoThePanel) {
  UI_Facility& s = shop();
  make_current(*world, QuestLineKind::luna, 101);
  // The window arrow has to be shown before a panel opens: the panel takes the arrow over only
  // when it finds the window's arrow on.
  s.LunaQuest_MassageMat_01_Bread();
  EXPECT_TRUE(on(s.GuideArrow));
  EXPECT_DOUBLE_EQ(s.GuideArrow->transform().local_position.x, -165);
  EXPECT_DOUBLE_EQ(s.GuideArrow->transform().local_position.y, 380);
  // Half of the 0.7 s movement covers half of the 30 units, so 380 - 15 = 365. The tolerance of 2
  // absorbs the frame steps.
  run(0.35);
  EXPECT_NEAR(s.GuideArrow->transform().local_position.y, 365, 2) << "bobs down to 350 over 0.7 s";

  // Quest 101 matches this category, so opening the panel shows its own arrow and switches the
  // window's off in the same call.
  s.Go_Menu_Detail_Massage(10100);
  auto* p = massage();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(on(p->GuideArrow));
  EXPECT_DOUBLE_EQ(p->GuideArrow->transform().local_position.x, -55);
  EXPECT_DOUBLE_EQ(p->GuideArrow->transform().local_position.y, 50);
  EXPECT_FALSE(on(s.GuideArrow));

  // The same panel opened on another category (as the guide quest popup does).
  s.LunaQuest_MassageMat_01_Bread();
  p->Set_Detail(10200);  // another key: the panel arrow keeps its state
  EXPECT_TRUE(on(p->GuideArrow));
  EXPECT_FALSE(on(s.GuideArrow));

  // Quest 103 does not point at this category. The window arrow is still consumed, and the panel
  // arrow, left on by the step before, is now switched off.
  make_current(*world, QuestLineKind::luna, 103);
  s.LunaQuest_MassageMat_01_Bread();
  p->Set_Detail(10100);
  EXPECT_FALSE(on(p->GuideArrow));
  EXPECT_FALSE(on(s.GuideArrow));

  // With the window arrow hidden, neither arrow changes.
  make_current(*world, QuestLineKind::luna, 101);
  // The panel arrow is turned on directly while the window arrow is off. Set_Detail must then
  // leave both alone, even though quest 101 is current and the category matches.
  p->Show_GuideArrow();
  p->Set_Detail(10100);
  EXPECT_TRUE(on(p->GuideArrow));
  EXPECT_FALSE(on(s.GuideArrow));

  // The rest room's panel follows Luna 102 at the first cushion.
  make_current(*world, QuestLineKind::luna, 102);
  // As with the massage panel, the window arrow comes first and opening the panel hands it over.
  s.LunaQuest_Cushion_01_Box();
  s.Go_Menu_Detail_Restroom(30100);
  ASSERT_NE(rest(), nullptr);
  EXPECT_TRUE(on(rest()->GuideArrow));
}

TEST_F(FacilityShop, AnUnboughtCushionOpensTheRestTabAtItsCategory) {
  // Cushions count from 0 here and from 1 in the category key: cushion(3) is Cushion_04, whose ids
  // start at 30800.
  auto* cushion = RestManager::instance(*world)->cushion(3);
  ASSERT_NE(cushion, nullptr);
  // Called without shop() first, so the cushion itself has to open the window, choose the tab and
  // open the panel.
  cushion->Open_Facility_Restroom_Cushion();
  ASSERT_NE(UI_Facility::instance(*world), nullptr);
  EXPECT_EQ(UI_Facility::instance(*world)->tab(), 2);
  ASSERT_NE(rest(), nullptr);
  EXPECT_EQ(rest()->Detail_Menu, "Cushion_04");
  EXPECT_EQ(rest()->cur_Index, 30800);
}

TEST_F(FacilityShop, TheSalonButtonMovesTheCameraOnlyOnceStartedAndAlwaysCloses) {
  auto& screen = *ScreenControl::instance(*world);
  ASSERT_FALSE(gm().isGameInitialize) << "a new game waits in the tutorial";
  // Remembered because the first press must close the window without changing the room.
  const int room = screen.Room_Num;
  shop().Go_HairRoom();
  run(1.0);
  EXPECT_FALSE(popups().is_visible(UI_Facility::kPopup));
  EXPECT_EQ(screen.Room_Num, room);
  gm().isGameInitialize = true;
  // The first press closed the window, so shop() shows it again before the second press, now with
  // the game marked as started.
  shop().Go_HairRoom();
  run(1.0);
  EXPECT_FALSE(popups().is_visible(UI_Facility::kPopup));
  EXPECT_EQ(screen.Room_Num, 2);
}

TEST_F(FacilityShop, TheNativeAdShowsWithTheWindowAndHidesWithIt) {
  // A reference to the live request list. It is cleared first so that the counts cover only what
  // this window asks for.
  auto& requests = SdkManager::instance(*world)->requests;
  requests.clear();
  shop();
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "ShowAd(7,9001)"), 1) << ::testing::PrintToString(requests);
  // The request that goes with hiding is counted after a second of frames. Each count must be
  // exactly 1, so a repeated request fails too.
  popups().hide(UI_Facility::kPopup);
  run(1.0);
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "ShowAd(8,9002)"), 1) << ::testing::PrintToString(requests);
}

TEST_F(FacilityShop, TheSalonGrantOwnsEverythingAndBuysOnlyUnboughtChairs) {
  auto& room = *HairManager::instance(*world);
  auto chairs = world->find_components<Data_Hair_Chair>(true);
  ASSERT_EQ(chairs.size(), 4u);
  // Chair 2 is bought and holds a guest: the grant must not buy it again (which would free it).
  for (auto* c : chairs) {
    // Every chair starts as not empty, so isEmpty turning true afterwards is the trace of a
    // purchase. Chair 20300 alone is already bought and must keep false.
    c->isEnable = c->id == 20300;
    c->isEmpty = false;
  }
  tables().hair_object.Cheat_GetAll(room);
  // The stand's, the crafting and the selling chapters are marked done.
  for (int chapter : {180, 190, 200}) EXPECT_TRUE(tables().tutorial.is_done(chapter)) << chapter;
  // The stand is bought and shows its first look.
  EXPECT_TRUE(room.stand()->isEnable);
  ASSERT_NE(room.stand()->SaleStand, nullptr);
  EXPECT_EQ(room.stand()->SaleStand->sprite, room.Sprite_SaleStand.at(0).sprite);
  for (auto* c : chairs) {
    EXPECT_TRUE(c->isEnable) << c->id;
    EXPECT_EQ(c->isEmpty, c->id != 20300) << c->id;
    EXPECT_EQ(c->Cut_Table->sprite, "Hair_object_chair_01") << c->id;
  }
  EXPECT_TRUE(room.Object_Hair_Rail->active_self()) << "the train's row is owned and equipped";
  // Reads the saved rows and not the live table, so the grant must also have been saved. Every row
  // is owned, but only the first look of each object is equipped: index 20300 gives 1, index 20301
  // gives 0.
  for (const auto& r : saved("JsonData_03_object_hair")) {
    EXPECT_EQ(r["Hair_get"], 1) << r;
    EXPECT_EQ(r["Hair_set"], r["index"].get<int>() % 100 == 0 ? 1 : 0) << r;
  }
}

}  // namespace
}  // namespace pawspa::testing
