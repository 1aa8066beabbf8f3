/*
 * Wig crafts run directly on the rows of the wig table: a positive Hair_Wig_Craft_Time marks a row
 * as crafting, and Hair_Wig_Expected_Value holds its batch until the end. Craft_Wig fills both
 * fields, after which fixed_update or Cut_Craft_Time runs the time down, and both finish through
 * complete(), which books the batch and saves. Check_OfflineTime shortens the times but leaves the
 * finishing to the fixed step.
 */
#include "game/rooms/hair/craft_manager.h"

#include <algorithm>

#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/time_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/hair/calcuration_wig.h"
#include "game/rooms/hair/ui_salestand.h"
#include "game/rooms/hair/ui_salestand_wig_detail.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

bool salestand_window_open(engine::World& w) { return UI_Salestand::open_window(w) != nullptr; }

}  // namespace

// With Staff_Business_get at 2, integer division gives one more place per five levels: level 4
// gives 4 / 5 + 2 = 2, level 5 gives 3, level 12 gives 4. A staff list too short to hold the wig
// staff counts as 1, while an unlisted state gives 0, which refuses every craft.
int CraftManager::craft_limit() const {
  auto* t = staff_ui::tables(world());
  if (!t) return 0;
  const auto& staff = t->staff_business.List_Business_Staff;
  if (staff.size() <= static_cast<std::size_t>(kWigStaff)) return 1;
  const auto& wig_staff = staff[kWigStaff];
  switch (wig_staff.Staff_Business_get) {
    case 0:
    case 1: return 1;
    case 2: return wig_staff.Staff_Business_lv / 5 + 2;
    default: return 0;
  }
}

// Without the tables it returns early, and both fields keep their last values.
void CraftManager::Check_MultipleCraft() {
  auto* t = saved_tables_of(world());
  if (!t) return;
  const auto& wigs = t->hair_wig.List_Hair_Wig;
  multiple_craft = static_cast<int>(std::count_if(wigs.begin(), wigs.end(), [](const Data_Wig& w) { return w.Hair_Wig_Craft_Time > 0; }));
  isCraftEnable = multiple_craft < craft_limit();
}

bool CraftManager::Craft_Wig(const Data_Wig& data, double craft_time, int craft_count, int craft_price, int craft_material) {
  engine::World& w = world();
  const int id = data.index;  // `data` may be a live row the loop below changes
  // The count is refreshed just before the test, since crafts may have ended after isCraftEnable
  // was last set.
  Check_MultipleCraft();
  auto* t = staff_ui::tables(w);
  if (!isCraftEnable || !t) {
    staff_ui::sound(w, kRefusedSound);
    staff_ui::toast(w, kRefusedText);
    return false;
  }
  staff_ui::sound(w, kCraftSound);
  if (auto* money = ResourcesManager::instance(w)) {
    money->Update_Apple("-", craft_price, 0);
    money->Update_Wool("-", craft_material);
  }
  for (auto& wig : t->hair_wig.List_Hair_Wig) {
    if (wig.index != id) continue;
    wig.Hair_Wig_Expected_Value = craft_count;
    wig.Hair_Wig_Craft_Time = craft_time;
    t->hair_wig.Save_Json_Hair_Wig();
  }
  Check_Popup_Data();
  return true;
}

void CraftManager::Check_OfflineTime() {
  engine::World& w = world();
  auto* t = saved_tables_of(w);
  if (!t) return;
  auto* clock = TimeManager::instance(w);
  const double away = clock ? clock->offline_time : 0;
  for (auto& wig : t->hair_wig.List_Hair_Wig) {
    if (wig.Hair_Wig_Craft_Time <= 0) continue;
    wig.Hair_Wig_Craft_Time -= away;
    // An overshot craft keeps a sliver of time instead of zero: 600 s left after 3600 s away gives
    // -3000, which becomes 0.1. At zero or below, fixed_update would skip the row as idle and its
    // batch would never be booked.
    if (wig.Hair_Wig_Craft_Time < 0) wig.Hair_Wig_Craft_Time = kCaughtUpSeconds;
  }
  t->hair_wig.Save_Json_Hair_Wig();
}

void CraftManager::Check_Popup_Data() {
  engine::World& w = world();
  if (auto* stand = UI_Salestand::open_window(w)) stand->Refresh_Wig();
  if (auto* detail = UI_Salestand_Wig_Detail::open_window(w)) detail->Refresh();
}

bool CraftManager::Cut_Craft_Time(std::int32_t id, double seconds) {
  auto* t = staff_ui::tables(world());
  if (!t) return false;
  Data_Wig* wig = t->hair_wig.wig(id);
  if (!wig || wig->Hair_Wig_Craft_Time <= 0) return false;  // none, or it ended while the ad ran
  wig->Hair_Wig_Craft_Time -= seconds;
  if (wig->Hair_Wig_Craft_Time > 0) return false;  // the game-wide save keeps the rest
  complete(*wig);
  return true;
}

// The batch goes into stock and experience before Hair_Wig_Expected_Value is cleared; clearing it
// first would add nothing. Experience stops at the threshold: 8 plus a batch of 5 against a
// threshold of 10 is stored as 10.
void CraftManager::complete(Data_Wig& wig) {
  engine::World& w = world();
  wig.Hair_Wig_Craft_Time = 0;
  wig.Hair_Wig_Value += wig.Hair_Wig_Expected_Value;
  wig.Hair_Wig_Exp += wig.Hair_Wig_Expected_Value;
  const int threshold = CalcurationWig::CalcurationWigMaxExp(wig.index, wig.Hair_Wig_Lv);
  if (wig.Hair_Wig_Exp >= threshold) wig.Hair_Wig_Exp = threshold;
  wig.Hair_Wig_Expected_Value = 0;
  if (auto* t = staff_ui::tables(w)) t->hair_wig.Save_Json_Hair_Wig();
  Check_Popup_Data();
  // The sale chapter is shown from here only while the stand window is open; otherwise a tap on
  // the stand shows it later.
  if (!Json_Tutorial::done(w, kSaleChapter) && salestand_window_open(w)) {
    if (auto* tutorial = TutorialManager::instance(w)) tutorial->Show_Tutorial(kSaleChapter);
  }
}

void CraftManager::fixed_update(double dt) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  auto* t = staff_ui::tables(w);
  // No time is taken off until the game is initialized.
  if (!gm || !gm->isGameInitialize || !t) return;
  for (auto& wig : t->hair_wig.List_Hair_Wig) {
    if (wig.Hair_Wig_Craft_Time <= 0) continue;
    wig.Hair_Wig_Craft_Time -= dt;
    if (wig.Hair_Wig_Craft_Time > 0) continue;
    complete(wig);
  }
}

}  // namespace pawspa
