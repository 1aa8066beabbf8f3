// The cleaning staff of BusinessManager (trips to litter or to a spot, the cleaning and pause
// routines, the rest-phase wander) and the business staff's catch-up on the time the game was
// closed.
#include <utility>

#include "engine/tween/tween_actions.h"
#include "engine/ui/render.h"
#include "game/core/data_trash.h"
#include "game/core/object_pools.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/time_manager.h"
#include "game/core/game_events.h"
#include "game/rooms/hair/business_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

// The names are the handles by which a routine is started, stopped and asked for, so each use must
// pass the same constant.
constexpr const char* kCleaningRoutine = "Cleaing";
constexpr const char* kPauseRoutine = "NonCleaning";

// Calls set_active only on a real change, because the cleaning code asks for the same state again
// on every tick.
void show(engine::GameObject* o, bool on) {
  if (o && o->active_self() != on) o->set_active(on);
}

}  // namespace

void BusinessManager::BusinessStaff_Cleaning(double dt) {
  engine::World& w = world();
  const Cycle c = cycle(
      kCleaning, Business_Staff_Cleaning, dt,
      [&](Data_Staff_Business&) {
        set_working_flag(Business_Staff_Cleaning, false);
        // Wait is the only status that starts a trip. While the staff walks, cleans or pauses,
        // further ticks leave it alone.
        if (Business_Staff_Cleaning_Status == Cleaning::Wait) start_cleaning_trip();
      },
      [&](Data_Staff_Business&) {
        show(Business_Staff_Cleaning_Effect, false);
        set_working_flag(Business_Staff_Cleaning, true);
        Cleaning_Rest_Time -= static_cast<float>(dt);
        if (Cleaning_Rest_Time < 0) cleaning_rest_wander();
      });
  const Data_Staff_Business* r = row(kCleaning);
  // Decided before switch_phase runs, since that call may change the row read here. The wander
  // countdown is then drawn only if the phase really switched.
  const bool countdown_to_rest = c == Cycle::switched_after && r && r->Staff_Business_work == 1;
  if (switch_phase(kCleaning, c) && countdown_to_rest)
    Cleaning_Rest_Time = static_cast<float>(w.random().range_inclusive(kWanderMin, kWanderMax));
}

void BusinessManager::start_cleaning_trip() {
  engine::World& w = world();
  if (!Business_Staff_Cleaning) return;
  // Set before the walk begins, so the next tick does not start a second trip.
  Business_Staff_Cleaning_Status = Cleaning::Move;
  // Cleared so that a visit to a random spot does not carry the previous pile along.
  Target_Trash = nullptr;
  if (auto* pool = Pooling_Item::instance(w)) {
    // Takes the first active pile in the pool's order, not the nearest one.
    for (auto* pile : pool->List_Item_Trash) {
      if (pile && pile->active_self()) {
        Target_Trash = pile;
        break;
      }
    }
  }
  if (Target_Trash) {
    walk(*Business_Staff_Cleaning, Target_Trash->position(), [this] { Cleaning_Prepare(); });
  } else if (!Business_Staff_Cleaning_RandomPosition.empty()) {
    const auto k =
        static_cast<std::size_t>(w.random().range(0, static_cast<int>(Business_Staff_Cleaning_RandomPosition.size())));
    walk(*Business_Staff_Cleaning, Business_Staff_Cleaning_RandomPosition[k], [this] { NonCleaning_Prepare(); });
  } else {
    // Nowhere to go: the staff waits for litter.
    Business_Staff_Cleaning_Status = Cleaning::Wait;
    // The exchange returns the old flag, so the warning is logged once although the Wait status
    // brings this branch back on later ticks.
    if (!std::exchange(empty_spots_logged_, true))
      w.log().warning("BusinessManager: the cleaning staff has no spots to visit");
    return;
  }
  show(Business_Staff_Cleaning_Effect, true);
}

void BusinessManager::cleaning_rest_wander() {
  engine::World& w = world();
  // The countdown is renewed before the early return. Without rest spots it would otherwise stay
  // below zero and call this method on each tick.
  Cleaning_Rest_Time = static_cast<float>(w.random().range_inclusive(kWanderMin, kWanderMax));
  if (!Business_Staff_Cleaning || Business_Staff_Cleaning_Rest_RandomPosition.empty()) return;
  const auto k = static_cast<std::size_t>(
      w.random().range(0, static_cast<int>(Business_Staff_Cleaning_Rest_RandomPosition.size())));
  walk(*Business_Staff_Cleaning, Business_Staff_Cleaning_Rest_RandomPosition[k], {});
  // A walk to a pile or spot that had not arrived is given up: a new trip may start.
  if (Business_Staff_Cleaning_Status == Cleaning::Move) Business_Staff_Cleaning_Status = Cleaning::Wait;
}

void BusinessManager::Cleaning_Prepare() {
  // The Cleaning status also covers the pause after the work. It blocks new trips, and
  // cleaning_rest_wander resets only Move, so a running routine keeps its status.
  Business_Staff_Cleaning_Status = Cleaning::Cleaning;
  start_cleaning_routine(kCleaningRoutine, Cleaing());
}

void BusinessManager::NonCleaning_Prepare() {
  Business_Staff_Cleaning_Status = Cleaning::Cleaning;
  start_cleaning_routine(kPauseRoutine, NonCleaning());
}

void BusinessManager::start_cleaning_routine(const char* name, engine::Routine r) {
  // Stopping the routine of the same name first keeps two copies from running and setting the
  // status back to Wait at different times.
  stop_routine(name);
  start_routine(std::move(r), name);
}

// Waits out the cleaning, may file a report, clears the pile, hides the effect and pauses. Only
// then does the status return to Wait, so the pause spaces the trips apart.
engine::Routine BusinessManager::Cleaing() {
  engine::World& w = world();
  co_await engine::wait_seconds(kCleanDelay);
  if (roll_one_in_20()) Get_Report(w, kReportCleaning);
  // A pile the player cleaned meanwhile is left alone.
  if (Target_Trash && Target_Trash->active_self()) {
    if (auto* trash = Target_Trash->get_component<Data_Trash>()) trash->Clean_Trash();
  }
  show(Business_Staff_Cleaning_Effect, false);
  co_await engine::wait_seconds(w.random().real(kPauseMin, kPauseMax));
  Business_Staff_Cleaning_Status = Cleaning::Wait;
}

// The visit to a spot without litter: no cleaning delay and no report, just the pause before the
// next trip.
engine::Routine BusinessManager::NonCleaning() {
  engine::World& w = world();
  show(Business_Staff_Cleaning_Effect, false);
  co_await engine::wait_seconds(w.random().real(kPauseMin, kPauseMax));
  Business_Staff_Cleaning_Status = Cleaning::Wait;
}

bool BusinessManager::cleaning_routine_runs() const {
  return is_routine_running(kCleaningRoutine) || is_routine_running(kPauseRoutine);
}

// --- Catch-up --------------------------------------------------------------------------------

void BusinessManager::Check_OfflineTime() {
  engine::World& w = world();
  auto* t = saved_tables_of(w);
  if (!t) return;
  auto* clock = TimeManager::instance(w);
  // Without a clock the time away counts as 0, so the rows keep their values but are still saved.
  const double away = clock ? clock->offline_time : 0;
  for (auto& r : t->staff_business.List_Business_Staff) {
    if (r.Staff_Business_get != kHired) continue;
    // The upgrade progress grows by the whole time away, without the step timer's bound.
    r.Staff_Business_time += away;
    if (r.Staff_Business_rest_time > 0) {
      r.Staff_Business_rest_time -= away;
      // A rest that ran out while the game was closed gets the small fixed remainder instead of a
      // negative one. With 300 seconds left, 100 away leave 200, while 500 away give
      // kCaughtUpSeconds.
      if (r.Staff_Business_rest_time < 0) r.Staff_Business_rest_time = kCaughtUpSeconds;
    }
  }
  // Saved once after the loop, so all staff rows are written together.
  t->staff_business.Save_Json_Staff_Business();
}

}  // namespace pawspa
