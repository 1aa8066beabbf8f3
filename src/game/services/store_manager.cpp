/*
 * Counts the store's saved timers down and carries out what happens when one ends. A remaining
 * time above 0 means running and anything else means idle; the step that takes a timer below 0
 * calls its completion, which zeroes the entry, saves the table and refreshes the window. Time
 * spent away is taken off separately by `Check_OfflineTime`, which completes nothing itself but
 * leaves overrun timers a moment to run, so the fixed step ends them through the same path.
 */
#include "game/services/store_manager.h"

#include <vector>

#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/time_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ui_store.h"

namespace pawspa {

namespace {

// The red dot on the currency bar's store button.
void show_store_badge(engine::World& w, bool show) {
  if (auto* r = ResourcesManager::instance(w); r && r->Store_Notice) r->Store_Notice->set_active(show);
}

// An id outside the list gives null, which the helpers below accept, so a list shorter than four
// entries simply has fewer timers.
Data_Store* entry(std::vector<Data_Store>& list, int id) {
  return id >= 0 && id < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(id)] : nullptr;
}

// Counts a running time down by dt; true when it fell below 0 (its end is due).
bool count_down(Data_Store* row, double dt) {
  // An idle timer returns false, so an end is reported once. With a dt of 0.02, a time of 0.01
  // becomes -0.01 and returns true; the next call finds it at or below 0 and returns false.
  if (!row || row->Shop_Remaintime <= 0) return false;
  row->Shop_Remaintime -= dt;
  return row->Shop_Remaintime < 0;
}

void shorten(Data_Store* row, double seconds) {
  if (!row || row->Shop_Remaintime <= 0) return;
  row->Shop_Remaintime -= seconds;
  // With 100 s left and 250 s away the result is -150, which is replaced by 0.1. Left negative,
  // the timer would count as idle and its completion would never run.
  if (row->Shop_Remaintime < 0) row->Shop_Remaintime = StoreManager::kCaughtUpSeconds;
}

// One pack list's step. Entry 0 decides whether its ad may be watched: not while its cool-down
// runs; yes when it does not, if `may_open` (otherwise the flag stays as it was). Entries 1 to 3
// only count down.
template <class Complete>
void step_packs(std::vector<Data_Store>& list, double dt, bool& ad_able, bool may_open, Complete complete) {
  Data_Store* first = entry(list, 0);
  if (first && first->Shop_Remaintime > 0) {
    // Cleared before counting, so the flag is still false in the step that ends the cool-down and
    // turns true in the next one, when the time is no longer above 0.
    ad_able = false;
    if (count_down(first, dt)) complete(0);
  } else if (first && may_open) {
    ad_able = true;
  }
  for (int k = 1; k < StoreManager::kCooldownEntries; ++k)
    if (count_down(entry(list, k), dt)) complete(k);
}

}  // namespace

bool StoreManager::Check_BoosterPack() const {
  auto* jm = JsonManager::instance(world());
  return jm && jm->tables() && jm->tables()->store.Data_BoosterPack.Shop_Remaintime > 0;
}

void StoreManager::fixed_update(double dt) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm || !gm->isGameInitialize) return;
  auto* jm = JsonManager::instance(w);
  if (!jm || !jm->tables()) return;
  SavedTables& tables = *jm->tables();
  Json_Store& store = tables.store;

  if (count_down(&store.Data_BoosterPack, dt)) BoosterPack_End();
  step_packs(store.List_Data_Store_Apple, dt, isAppleAdAble, true, [this](int k) { Ad_Apple_Cooltime_Complete(k); });
  // While the salon flag is not 1 the wool cool-downs still run down; only the switch of
  // `isWoolAdAble` to true is held back.
  step_packs(store.List_Data_Store_Wool, dt, isWoolAdAble, tables.user_data.UserData.UserData_Hair_Open == 1,
             [this](int k) { Ad_Wool_Cooltime_Complete(k); });
  // Runs after both lists, so it settles the badge for this step whatever a completion showed
  // earlier in it.
  show_store_badge(w, isAppleAdAble || isWoolAdAble);
}

void StoreManager::Check_OfflineTime() {
  auto* tables = saved_tables_of(world());
  auto* tm = TimeManager::instance(world());
  if (!tables || !tm) return;
  Json_Store& store = tables->store;
  // Taken as it stands in TimeManager, so it has to be set before this call. Calling twice with
  // the same value takes the time off twice.
  const double t = tm->offline_time;
  shorten(&store.Data_BoosterPack, t);
  shorten(entry(store.List_Data_Store_Apple, 0), t);
  shorten(entry(store.List_Data_Store_Wool, 0), t);
  store.Save_Json_Store();
}

void StoreManager::BoosterPack_End() {
  auto* tables = saved_tables_of(world());
  if (!tables) return;
  tables->store.Data_BoosterPack.Shop_Remaintime = 0;
  tables->store.Save_Json_Store();
  Check_Popup_Data();
}

namespace {

// The member pointer selects the list, so apple and wool share one ending. An id outside the list
// changes no row, yet the save and the refresh still happen.
void cooldown_complete(engine::World& w, std::vector<Data_Store> Json_Store::*list, int id) {
  auto* tables = saved_tables_of(w);
  if (!tables) return;
  if (Data_Store* row = entry(tables->store.*list, id)) row->Shop_Remaintime = 0;
  tables->store.Save_Json_Store();
  show_store_badge(w, true);
  if (auto* s = StoreManager::instance(w)) s->Check_Popup_Data();
}

}  // namespace

void StoreManager::Ad_Apple_Cooltime_Complete(int id) {
  cooldown_complete(world(), &Json_Store::List_Data_Store_Apple, id);
}

void StoreManager::Ad_Wool_Cooltime_Complete(int id) {
  cooldown_complete(world(), &Json_Store::List_Data_Store_Wool, id);
}

void StoreManager::Check_Popup_Data() {
  if (auto* store = UI_Store::instance(world())) store->Open_Store();
}

}  // namespace pawspa
