// The massage room's furnishing and purchases on the shipped tables: the counter sums, start-up
// from a save, equips with and without sound, cloud and camera, the bought test, the
// buy-everything cheat and a second purchase of a held table.
#include <gtest/gtest.h>

#include "support/tutorial_probe.h"
#include "game/core/object_pools.h"
#include "game/core/screen_control.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "game/core/sound_manager.h"
#include "game/guests/waiting_manager.h"
#include "game/progression/spa_fixture.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/services/pay_health.h"

namespace pawspa::testing {
namespace {

// Holds no pointers between calls: the helpers look the manager, tables and sounds up through the
// world again, so a test may call start() halfway and still read the current objects.
class MassageRoom : public SpaFixture {
 protected:
  MassageManager& room() { return *MassageManager::instance(*world); }
  Data_MassageTable& table(int k) { return *room().table(k); }
  Json_MassageObject& objects() { return tables().massage_object; }
  std::string picture(engine::GameObject* o) { return o->get_component<engine::SpriteRenderer>()->sprite; }
  // A running total, so tests take a reading first and compare the difference.
  int sounds() { return SoundManager::instance(*world)->effects_played(); }
  // Camera moves started and cloud puffs showing.
  int moves() {
    auto* camera = ScreenControl::instance(*world);
    // Gives -1 without a camera control, so a missing one cannot pass for a count of zero moves.
    return camera ? camera->moves_started() : -1;
  }
  int clouds() {
    int n = 0;
    // Without an effect pool the count stays 0.
    if (auto* fx = Pooling_PublicEffect::instance(*world))
      for (auto* p : fx->List_Effect_Cloud) n += p->active_self() ? 1 : 0;
    return n;
  }
  // The saved flags of one category, in slot order.
  std::vector<std::pair<int, int>> saved_flags(int category_id) {
    // Pairs hold get first and set second. The integer division drops the last two digits of the
    // index, so 10702 belongs to category 10700.
    std::vector<std::pair<int, int>> out;
    for (const auto& r : saved("JsonData_01_object_massage"))
      if (r["index"].get<int>() / 100 * 100 == category_id) out.emplace_back(r["Massage_get"], r["Massage_set"]);
    return out;
  }
};

// The sums depend on which counters are owned. The equipped row is varied to show that it plays no
// part.
TEST_F(MassageRoom, CounterSumsCountOwnedCountersWhicheverIsEquipped) {
  auto& counters = objects().List_Massage_Counter;
  ASSERT_GE(counters.size(), 3u);
  for (auto& r : counters) r.Massage_get = r.Massage_set = 0;
  EXPECT_EQ(objects().Get_MaxApple(), 0);
  // With no counter owned the two sums differ: the maximum is 0, while the attend sum falls back
  // to 1000.
  EXPECT_EQ(objects().Get_AttendApple(), 1000);
  counters[0].Massage_add_ability = 300;
  counters[1].Massage_add_ability = 500;
  counters[0].Massage_get = counters[1].Massage_get = 1;
  // Rows 0 and 1 are owned and add up to 300 + 500 = 800. Row 2 is equipped without being owned,
  // and the sums still do not move.
  for (int equipped : {0, 1, 2}) {
    objects().Json_Equip("Massage_Counter", equipped);
    EXPECT_EQ(objects().Get_MaxApple(), 800) << equipped;
    EXPECT_EQ(objects().Get_AttendApple(), 800) << equipped;
  }
}

// Sets up three table states at once: table 0 owned and equipped, table 1 owned with its mat not
// equipped, table 2 left unbought. Two counters also claim to be equipped, which the start-up has
// to reduce to one.
TEST_F(MassageRoom, StartUpFromASaveShowsBoughtTablesAndKeepsOneEquippedCounter) {
  auto& o = objects();
  o.List_Massage_Table_01[0].Massage_get = o.List_Massage_Table_01[0].Massage_set = 1;
  o.List_Massage_Table_02[0].Massage_get = 1;
  o.List_Massage_Table_02[0].Massage_set = 0;
  // Clears the whole list first, so that rows 1 and 2 are the only counters marked as equipped.
  for (auto& r : o.List_Massage_Counter) r.Massage_set = 0;
  o.List_Massage_Counter[1].Massage_get = o.List_Massage_Counter[2].Massage_get = 1;
  o.List_Massage_Counter[1].Massage_set = o.List_Massage_Counter[2].Massage_set = 1;
  // The save must come before start(), because the start-up under test takes its flags from there.
  o.Save_Json_MassageObject();
  settle();

  start(engine::DateTime::from_civil_or_min({2024, 6, 15, 16, 0, 0}));
  const auto& t0 = table(0);
  EXPECT_TRUE(t0.isEnable);
  EXPECT_EQ(t0.Mat->sprite, "Massage_object_mat_01");
  EXPECT_FALSE(t0.Placeholder->object().active_self());
  const auto& t1 = table(1);
  EXPECT_TRUE(t1.isEnable) << "owned but not equipped still counts as bought";
  // isEmpty means free for a guest, not merely unoccupied: the bought table has it true and the
  // unbought table below has it false.
  EXPECT_TRUE(t1.isEmpty);
  EXPECT_FALSE(t1.collider_on());
  EXPECT_EQ(t1.Mat->sprite, "Massage_object_mat_01");
  EXPECT_TRUE(t1.Placeholder->object().active_self()) << "no equipped mat: the placeholder stays";
  const auto& t2 = table(2);
  EXPECT_FALSE(t2.isEnable);
  EXPECT_FALSE(t2.isEmpty);
  // The collider is what lets an unbought table take taps, so it is on here and off for the bought
  // ones.
  EXPECT_TRUE(t2.collider_on());
  EXPECT_TRUE(t2.Mat->sprite.empty());
  EXPECT_TRUE(t2.Placeholder->object().active_self());

  // Picture numbers run one ahead of list positions: row 1 shows counter_02.
  EXPECT_EQ(picture(room().Object_Counter), "Massage_object_counter_02");
  EXPECT_EQ(picture(room().Object_Window), "Massage_Window") << "nothing equipped: the scene's picture stays";
  // Read back from the save rather than from memory, to prove that the start-up wrote its
  // correction out.
  const auto counter = saved_flags(10700);
  ASSERT_GE(counter.size(), 3u);
  EXPECT_EQ(counter[1].second, 1);
  EXPECT_EQ(counter[2].second, 0) << "the rewrite keeps only the first of several equipped";
  EXPECT_EQ(moves(), 0) << "the start-up's equips neither move the camera";
  EXPECT_EQ(clouds(), 0) << "nor puff a cloud";
}

// Runs the same kind of equip before and after isGameInitialize is set. Sound, picture and save
// must not depend on that flag, while the cloud and the camera move must.
TEST_F(MassageRoom, AnEquipSoundsAndSavesAlwaysButCloudAndCameraWaitForPlay) {
  ASSERT_FALSE(gm().isGameInitialize);  // the opening tutorial is due
  const int moved = moves();
  int before = sounds();
  room().Massage_Object_Equip("Massage_Pond", 1);
  EXPECT_EQ(sounds(), before + 1);
  EXPECT_EQ(picture(room().Object_Pond), "Massage_object_pond_02");
  EXPECT_EQ(moves(), moved);
  EXPECT_EQ(clouds(), 0);

  gm().isGameInitialize = true;
  // Read again because the first equip has already raised the running total.
  before = sounds();
  room().Massage_Object_Equip("Massage_Pond", 2);
  EXPECT_EQ(sounds(), before + 1);
  EXPECT_EQ(picture(room().Object_Pond), "Massage_object_pond_03");
  // Compares the ending alone, so whatever stands before the picture's name does not matter.
  EXPECT_TRUE(room().pond_controller().ends_with("Massage_object_pond_03")) << room().pond_controller();
  EXPECT_EQ(clouds(), 1);
  // Still measured from the reading at the top: the equip before play added nothing, so this is
  // the first move.
  EXPECT_EQ(moves(), moved + 1);
  EXPECT_EQ(saved_flags(11100)[2].second, 1);

  // An unknown key still sounds, saves and moves the camera; a position past the list changes
  // no picture.
  before = sounds();
  room().Massage_Object_Equip("Table_07", 0);
  room().Massage_Object_Equip("Massage_Rug", 99);
  // Neither call names a picture that can be shown, yet both are heard. The moves add up to three:
  // one for the pond and two for these.
  EXPECT_EQ(sounds(), before + 2);
  EXPECT_EQ(moves(), moved + 3);
  EXPECT_EQ(picture(room().Object_Rug), "Massage_Rug");
}

TEST_F(MassageRoom, ATableCountsAsBoughtOnceAnyMatIsOwned) {
  EXPECT_EQ(room().Check_Get_Table("Table_03"), 0);
  // Owns the third mat without equipping it, so neither the first row nor the set flag can be what
  // decides the answer.
  objects().List_Massage_Table_03[2].Massage_get = 1;
  EXPECT_EQ(room().Check_Get_Table("Table_03"), 1);
  // A key with no table behind it answers 0, the same as a table nobody has bought.
  EXPECT_EQ(room().Check_Get_Table("Table_07"), 0);
  EXPECT_TRUE(room().Get_TempData("table_03").empty()) << "keys compare exactly";
}

// Checks the cheat in three places: the live tables, the saved rows, and the state after another
// start.
TEST_F(MassageRoom, TheCheatOwnsAndEquipsEverythingAndBuysTablesTwoToSix) {
  objects().Cheat_GetAll(room());
  // Starts at index 1, because the cheat leaves table 0 unbought in the running room.
  for (int k = 1; k < MassageManager::kTables; ++k) {
    EXPECT_TRUE(table(k).isEnable) << k;
    EXPECT_FALSE(table(k).collider_on()) << k;
    EXPECT_EQ(table(k).Mat->sprite, "Massage_object_mat_01") << k;
  }
  EXPECT_FALSE(table(0).isEnable) << "the first table waits for the next start";
  EXPECT_EQ(picture(room().Object_Prop), "Massage_Object_display_01");
  int first = 0;
  for (const auto& r : saved("JsonData_01_object_massage")) {
    EXPECT_EQ(r["Massage_get"], 1) << r;
    // The first row of a category has an index ending in 00. Those rows are saved as equipped and
    // the rest as owned only.
    const bool is_first = r["index"].get<int>() % 100 == 0;
    EXPECT_EQ(r["Massage_set"], is_first ? 1 : 0) << r;
    first += is_first;
  }
  // Counts one equipped row for each category, so it changes if a category is added to the table.
  EXPECT_EQ(first, 12);

  // Starting again applies the saved flags, and this is what finally enables table 0.
  start(engine::DateTime::from_civil_or_min({2024, 6, 15, 16, 0, 0}));
  EXPECT_TRUE(table(0).isEnable);
  EXPECT_FALSE(table(0).Placeholder->object().active_self());
}

TEST_F(MassageRoom, BuyingATableOffersTheLineASeatButABoughtTableIsOnlyRedrawn) {
  // Held by reference, so the later checks see the line as the purchases leave it.
  auto& line = WaitingManager::instance(*world)->List_Waiting;
  auto& guest = world->create_object("Guest");
  line.push_back(&guest);
  ASSERT_FALSE(table(3).isEnable);
  room().MassageTable_Buy(3);
  EXPECT_TRUE(table(3).isEnable);
  EXPECT_TRUE(table(3).isEmpty);
  EXPECT_FALSE(table(3).collider_on());
  EXPECT_TRUE(line.empty());  // the head was offered the seat and left its place

  // Held by a guest: a second purchase frees nothing and offers no seat.
  line.push_back(&guest);
  // Puts the table in use by hand. Had the second purchase run the full buying path, isEmpty would
  // be true again and the line would be empty.
  table(3).isEmpty = false;
  table(3).Guest = &guest;
  room().MassageTable_Buy(3);
  EXPECT_FALSE(table(3).isEmpty);
  EXPECT_EQ(table(3).Guest, &guest);
  EXPECT_EQ(line.size(), 1u);
}

// Select_Guest also holds a pressed table, not just a guest. Leaving the table and releasing on it
// must both clear it, whether or not the shop opens.
TEST_F(MassageRoom, TapsOnAnUnboughtTableSelectItAndEveryReleaseOrLeaveEndsTheSelection) {
  auto& t = table(4);
  ASSERT_TRUE(t.collider_on());
  engine::PointerEvent e;
  e.over = true;
  t.on_pointer_down(e);
  EXPECT_EQ(gm().Select_Guest, &t.object());
  t.on_pointer_exit(e);
  EXPECT_EQ(gm().Select_Guest, nullptr);
  t.on_pointer_down(e);
  t.on_pointer_up(e);  // before play has started: nothing opens
  EXPECT_EQ(gm().Select_Guest, nullptr);
  gm().isGameInitialize = true;
  t.on_pointer_down(e);
  t.on_pointer_up(e);  // the shop opens on the massage tab at the table's category
  EXPECT_EQ(gm().Select_Guest, nullptr);
  ASSERT_NE(UI_Facility::instance(*world), nullptr);
  // Tab 0 is the massage tab.
  EXPECT_EQ(UI_Facility::instance(*world)->tab(), 0);
  ASSERT_NE(UI_Facility_Menu_Detail_Massage::instance(*world), nullptr);
  // Category names count from one, so the table at index 4 opens Table_05.
  EXPECT_EQ(UI_Facility_Menu_Detail_Massage::instance(*world)->Detail_Menu, "Table_05");
}

// Goes through the real input path, from screen point to collider, where the test above calls the
// table's handlers directly.
TEST_F(MassageRoom, AClickOnAnUnboughtTablePunchesItOncePlayHasStarted) {
  auto& t = table(5);
  const auto p = t.object().position();
  // The pointer works in screen coordinates, so the table's world position is converted first.
  const auto screen = engine::Camera::main_camera(*world)->world_to_screen({p.x, p.y});
  if (auto* notice = health::instance(*world); notice && notice->shown()) notice->YesBtn();  // the first-run notice
  testsupport::hide_tutorial(*world);  // the new game's first chapter would take the click
  // Lets a frame pass after the notice and the tutorial are put away, before the press is sent.
  world->frame(kFrame);
  engine::input(*world).pointer_down(screen);
  world->frame(kFrame);
  // Press and release fall in separate frames, so that each is processed on its own.
  engine::input(*world).pointer_up(screen);
  world->frame(kFrame);
  EXPECT_GE(t.object().transform().local_scale.x, 1.0) << "before play: the release does not punch";
  // Half a second of rest, so that nothing from the first click mixes with the second.
  run(0.5);
  gm().isGameInitialize = true;
  engine::input(*world).pointer_down(screen);
  world->frame(kFrame);
  EXPECT_EQ(gm().Select_Guest, &t.object());
  engine::input(*world).pointer_up(screen);
  world->frame(kFrame);
  EXPECT_EQ(gm().Select_Guest, nullptr);
  EXPECT_LT(t.object().transform().local_scale.x, 1.0) << "the punch's first step";
  run(0.5);
  // The punch has to end at exactly 1, or repeated taps would change the table's size.
  EXPECT_DOUBLE_EQ(t.object().transform().local_scale.x, 1.0);

  room().MassageTable_Buy(5);
  // Asks for the collider at the table's own position, the same spot that took the clicks above.
  EXPECT_EQ(engine::overlap_point(*world, {p.x, p.y}), nullptr) << "a bought table takes no taps";
}

}  // namespace
}  // namespace pawspa::testing
