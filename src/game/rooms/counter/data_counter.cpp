/*
 * Turns owned decorations into a rate of apples per minute and credits it to the counter amount in
 * the user record. The fixed-step timer adds one minute's rate at a time and the offline catch-up
 * adds many at once, but both go through store, which applies the capacity and saves. The marker
 * and the tap handler read the same stored number and do not change it.
 */
#include "game/rooms/counter/data_counter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/boot_layer.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/rooms/shared/room_taps.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

// The owned variants' abilities of some slot lists of one table.
template <class Table, class Lists, class Row>
std::int64_t owned_ability(const Table& table, const Lists& lists, std::int32_t Row::*ability, std::int32_t Row::*owned) {
  // The lists are pointers to members, so one loop serves the three room tables. The sum is 64-bit
  // because many 32-bit abilities may not fit in 32 bits.
  std::int64_t sum = 0;
  for (auto list : lists)
    for (const Row& row : table.*list)
      if (row.*owned == 1) sum += row.*ability;
  return sum;
}

// Whole minutes of `seconds` away, never negative, and held where any positive rate already fills
// any capacity (so the product below stays within 64 bits).
std::int64_t whole_minutes(double seconds) {
  // Written as a negated comparison so that NaN also gives 0, not just zero and negative times.
  if (!(seconds > 0)) return 0;
  const double held = std::min(std::trunc(seconds), 60.0 * INT32_MAX);
  // Part minutes are dropped: 59.9 s gives 0 and 150.9 s gives 2. The cap above limits the result
  // to INT32_MAX minutes.
  return static_cast<std::int64_t>(held) / 60;
}

}  // namespace

int Data_Counter::Get_AppleValue() const {
  auto* jm = JsonManager::instance(world());
  const SavedTables* t = jm ? jm->tables() : nullptr;
  if (!t) return 0;
  const auto& m = t->massage_object;
  using M = Json_MassageObject;
  const auto massage = {&M::List_Massage_Window, &M::List_Massage_Frame, &M::List_Massage_Rug, &M::List_Massage_Pond,
                        &M::List_Massage_Prop};
  using H = Json_Hair_Object;
  const auto hair = {&H::List_Hair_Mirror_01, &H::List_Hair_Mirror_02, &H::List_Hair_Mirror_03, &H::List_Hair_Mirror_04,
                     &H::List_Hair_Prop};
  using R = Json_Rest_Object;
  const auto rest = {&R::List_Rest_Bookcase, &R::List_Rest_Snackbar, &R::List_Rest_Rug, &R::List_Rest_FaceRug};
  const std::int64_t sum =
      owned_ability(m, massage, &Data_MassageObject::Massage_add_ability, &Data_MassageObject::Massage_get) +
      owned_ability(t->hair_object, hair, &Data_HairObject::Hair_add_ability, &Data_HairObject::Hair_get) +
      owned_ability(t->rest_object, rest, &Data_RestObject::Restroom_add_ability, &Data_RestObject::Restroom_get);
  // The total is clamped rather than cast directly, so an oversized sum stops at the int limit
  // instead of wrapping.
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

void Data_Counter::store(std::int64_t add) {
  auto& boot = boot_layer(world());
  // This is a reference into the user record, so the assignment below changes the record itself
  // and must come before the save.
  auto& stored = boot.UserData().UserData_Counter_Apple;
  const std::int64_t capacity = boot.Get_MaxApple();
  std::int64_t next = std::int64_t{stored} + add;
  // With 950 stored, a capacity of 1000 and 100 to add, 1050 becomes 1000. An amount already above
  // the capacity is brought down to it too, even when nothing is added.
  if (next >= capacity) next = capacity;
  stored = static_cast<std::int32_t>(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX));
  boot.Save_Json_UserData();
}

void Data_Counter::Check_Offline_Apple() {
  auto* tm = TimeManager::instance(world());
  const std::int64_t minutes = whole_minutes(tm ? tm->offline_time : 0);
  // At 12 apples a minute, 150 s away adds 24. The offline time is not cleared here, so a second
  // call with the same value would credit the absence again.
  store(std::int64_t{Get_AppleValue()} * minutes);
}

bool Data_Counter::sprite_none() const {
  const auto* sprite = object().get_component<engine::SpriteRenderer>();
  return !sprite || !sprite->has_sprite();
}

bool Data_Counter::collider_on() const {
  const auto* c = object().get_component<engine::Collider2D>();
  return c && c->enabled();
}

void Data_Counter::fixed_update(double dt) {
  auto* gm = GameManager::instance(world());
  if (!gm || !gm->isGameInitialize) return;
  auto* collider = object().get_component<engine::Collider2D>();
  if (sprite_none()) {
    // Without a picture AppleTime stands still but is not reset, so the minute resumes where it
    // stopped once a picture is back.
    if (collider) collider->set_enabled(false);
  } else {
    if (collider) collider->set_enabled(true);
    AppleTime += dt;
    if (AppleTime >= kIncomeSeconds) {
      store(Get_AppleValue());
      // The timer restarts from zero, so the small overshoot of the last step is not carried into
      // the next minute.
      AppleTime = 0;
    }
  }
  // Runs with or without a picture, so the marker also follows changes to the stored amount made
  // elsewhere.
  refresh_marker();
}

void Data_Counter::refresh_marker() {
  const std::int32_t stored = boot_layer(world()).UserData().UserData_Counter_Apple;
  if (stored >= 1) {
    if (Counter_Apple) Counter_Apple->set_active(true);
    if (Counter_Apple_Value) Counter_Apple_Value->set_text(std::to_string(stored));
  } else if (Counter_Apple) {
    Counter_Apple->set_active(false);
  }
}

// --- Taps -----------------------------------------------------------------------------------

void Data_Counter::on_pointer_down(const engine::PointerEvent&) { room_taps::pressed(object()); }

void Data_Counter::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  // A release counts as a tap only if it ends over the counter, no popup is visible and the
  // counter is still the selected object.
  if (e.over && !any_popup_visible(w) && gm->Select_Guest == &object() && !gm->isStory && !gm->isTutorial) {
    if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kTapSound);
    auto& popups = engine::popups(w);
    // The tap sound has already played by now, so an empty counter still answers a tap, just
    // without a popup.
    if (boot_layer(w).UserData().UserData_Counter_Apple > 0 && popups.exists(kPopup)) popups.show(kPopup);
  }
  // Reached for refused taps as well, so the press is undone whether or not the release counted.
  gm->UnSelect_Scale(object());
}

void Data_Counter::on_pointer_exit(const engine::PointerEvent&) { room_taps::left(object()); }

}  // namespace pawspa
