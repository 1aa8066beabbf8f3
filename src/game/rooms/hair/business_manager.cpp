/*
 * Advances the business staff on each fixed step from the rows of the saved staff table, which
 * hold the phase and its remaining time. The counter and service staff pass their phase actions to
 * `cycle`, which runs one of them, counts the timer down and reports whether the phase is over;
 * `switch_phase` then refills the other timer and saves. Between those two calls the row still
 * shows the phase that ended, and the service staff relies on this to break off a trip. The
 * promotion staff runs its own countdown, and the wig staff has none. Walks are tweens whose
 * completion callbacks end a trip or begin the rest pose.
 */
#include "game/rooms/hair/business_manager.h"

#include <cstdio>
#include <functional>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "game/core/game_manager.h"
#include "game/core/item_manager.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/guests/pooling_guest.h"
#include "game/core/game_events.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/calcuration_business_staff.h"

namespace pawspa {

namespace {

// Compares with the object's own flag first, so calling this on each step changes nothing once the
// state is right.
void show(engine::GameObject* o, bool on) {
  if (o && o->active_self() != on) o->set_active(on);
}

SavedTables* tables_of(engine::World& w) {
  auto* jm = JsonManager::instance(w);
  return jm ? jm->tables() : nullptr;
}

engine::SpriteRenderer* sprite_of(engine::GameObject* o) {
  return o ? o->get_component<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// --- Set-up ----------------------------------------------------------------------------------

void BusinessManager::ResourcesLoad() {
  // Cleared first so that loading again does not append the five names, `business_01` to
  // `business_05`, a second time.
  Sprite_Popup_BusinessStaff.clear();
  for (int k = 1; k <= 5; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "business_%02d", k);
    Sprite_Popup_BusinessStaff.emplace_back(name);
  }
  Sprite_Staff_Feeling = {"Popup_Staff_08", "Popup_Staff_05", "Popup_Staff_07"};
}

void BusinessManager::start() {
  business_counter_time = 0;
  business_Service_time = 0;
  Business_Staff_Service_isMove = false;
  Business_Staff_Service_RandomPosition.clear();
  engine::World& w = world();
  if (auto* m = MassageManager::instance(w)) {
    for (std::size_t k = 0; k < m->List_Massage.size(); ++k)
      if (auto* t = m->table(static_cast<int>(k))) Business_Staff_Service_RandomPosition.push_back(t->Bed_Postion);
  }
  // The chairs have to come after the beds: while the hair room is closed, `start_service_trip`
  // cuts the last `kHairChairSpots` entries off this list.
  if (auto* h = HairManager::instance(w)) {
    for (auto* c : h->List_Hair_Chair)
      if (c) Business_Staff_Service_RandomPosition.push_back(c->First_Seat());
  }
}

void BusinessManager::Initialize_BusinessStaff() {
  const auto* r = row(kService);
  // A positive rest time is enough to recognise a resting row, because `switch_to_work` sets it to
  // zero.
  if (!r || r->Staff_Business_rest_time <= 0) return;
  // A service staff member who was resting when the game closed is found resting at its spot.
  if (Business_Staff_Service) Business_Staff_Service->set_position(kServiceRestSpot);
  BusinessStaff_Service_Rest();
}

Data_Staff_Business* BusinessManager::row(int position) const {
  auto* t = tables_of(world());
  if (!t || position < 0 || static_cast<std::size_t>(position) >= t->staff_business.List_Business_Staff.size())
    return nullptr;
  return &t->staff_business.List_Business_Staff[static_cast<std::size_t>(position)];
}

// --- The step and the shared cycle -----------------------------------------------------------

void BusinessManager::fixed_update(double dt) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm || !gm->isGameInitialize) return;
  BusinessStaff_Counter(dt);
  BusinessStaff_Promote(dt);
  BusinessStaff_Service(dt);
  BusinessStaff_Cleaning(dt);
  // The wig staff has no timers and does not go through `cycle`, so its conditions are tested
  // here.
  const auto* wig = row(kWig);
  auto* t = tables_of(w);
  if (wig && wig->Staff_Business_get == kHired && t && t->user_data.UserData.UserData_Hair_Salestand_Open == 2)
    BusinessStaff_Wig();
}

// Runs one step of a row without switching it; the result tells the caller what to do. With 0.5 s
// left and steps of 0.25 s, the first step leaves 0.25 and the second leaves 0, both `acted`; the
// third finds no time left and returns `switched_at_start` without running the action. A step that
// takes the timer below zero returns `switched_after`, and its action has already run.
BusinessManager::Cycle BusinessManager::cycle(int position, engine::GameObject* staff, double dt,
                                              const PhaseActions& work, const PhaseActions& rest) {
  Data_Staff_Business* r = row(position);
  if (!r) return Cycle::none;
  if (r->Staff_Business_get != kHired) {
    show(staff, false);
    return Cycle::none;
  }
  show(staff, true);
  if (r->Staff_Business_work == 1) {
    if (r->Staff_Business_work_time <= 0) return Cycle::switched_at_start;
    // The action runs before the step is taken off, so it sees a work time above zero even in the
    // step that ends the phase.
    work(*r);
    r->Staff_Business_work_time -= dt;
    return r->Staff_Business_work_time < 0 ? Cycle::switched_after : Cycle::acted;
  }
  if (r->Staff_Business_work == 0) {
    if (r->Staff_Business_rest_time <= 0) return Cycle::switched_at_start;
    rest(*r);
    r->Staff_Business_rest_time -= dt;
    return r->Staff_Business_rest_time < 0 ? Cycle::switched_after : Cycle::acted;
  }
  return Cycle::none;
}

// Picks the direction from the row's current phase, so it must be called while the row still holds
// the phase that ended. `rested` is skipped on a switch to work.
bool BusinessManager::switch_phase(int position, Cycle c, const std::function<void()>& rested) {
  if (c != Cycle::switched_at_start && c != Cycle::switched_after) return false;
  Data_Staff_Business* r = row(position);
  if (!r) return false;
  if (r->Staff_Business_work == 1) {
    switch_to_rest(*r);
    if (rested) rested();
  } else {
    switch_to_work(*r);
  }
  save_table();
  return true;
}

void BusinessManager::switch_to_rest(Data_Staff_Business& r) {
  r.Staff_Business_rest_time = CalcurationBusinessStaff::CalcurationBusinessRestTime(r.index, r.Staff_Business_lv);
  // The timer of the phase being left is zeroed because other code reads a positive timer as "in
  // this phase": `Initialize_BusinessStaff` for rest, the coworkers report for work.
  r.Staff_Business_work_time = 0;
  r.Staff_Business_work = 0;
}

void BusinessManager::switch_to_work(Data_Staff_Business& r) {
  r.Staff_Business_work_time = CalcurationBusinessStaff::CalcurationBusinessWorkTime(r.index, r.Staff_Business_lv);
  r.Staff_Business_rest_time = 0;
  r.Staff_Business_work = 1;
}

void BusinessManager::save_table() {
  if (auto* t = tables_of(world())) t->staff_business.Save_Json_Staff_Business();
}

void BusinessManager::set_working_flag(engine::GameObject* staff, bool on) {
  if (auto* a = staff ? staff->get_component<engine::Animator>() : nullptr) a->set_bool("Working", on);
}

void BusinessManager::walk(engine::GameObject& staff, const engine::Vec3& to, std::function<void()> arrived) {
  if (auto* s = sprite_of(&staff)) s->flip_x = to.x > staff.position().x;
  engine::kill_tweens(staff);
  // Being speed based, the tween takes `kWalkSpeed` as units per second and not as a duration: a
  // spot 3 units away is reached in 3 seconds.
  auto t = engine::move(staff, to, kWalkSpeed).set_speed_based().set_ease(engine::Ease::linear);
  if (arrived) t.on_complete(std::move(arrived));
}

bool BusinessManager::roll_one_in_20() { return world().random().range(0, kChances) == 0; }

// --- Counter staff ---------------------------------------------------------------------------

void BusinessManager::BusinessStaff_Counter(double dt) {
  engine::World& w = world();
  // Gathers time in both phases and returns true once per `kCounterSeconds`. The clock restarts at
  // zero and drops the excess: 9.99 plus 0.02 fires, and the next round begins at 0, not 0.01.
  auto tick = [&] {
    business_counter_time += static_cast<float>(dt);
    if (business_counter_time < kCounterSeconds) return false;
    business_counter_time = 0;
    return true;
  };
  const Cycle c = cycle(
      kCounter, Business_Staff_Counter, dt,
      [&](Data_Staff_Business&) {
        // For the counter and service staff the animator bool runs opposite to the phase: false
        // during work, true at rest.
        set_working_flag(Business_Staff_Counter, false);
        if (!tick()) return;
        if (auto* items = ItemManager::instance(w)) {
          items->GetAll_Apple();
          items->GetAll_Wool();
          items->GetAll_Churu();
        }
      },
      [&](Data_Staff_Business&) {
        set_working_flag(Business_Staff_Counter, true);
        // `tick` must stay on the left, as it also moves the clock. The roll is then made once per
        // ten seconds of rest, so it succeeds about once in 200 seconds.
        if (!tick() || !roll_one_in_20()) return;
        auto* t = tables_of(w);
        const auto* counters = t ? &t->massage_object.List_Massage_Counter : nullptr;
        if (counters && counters->size() > 1 && (*counters)[1].Massage_get == 1) Get_Report(w, kReportCounterVariant);
      });
  // Only a phase found already used up clears the clock. After `switched_after` it carries over: 4
  // s gathered at work count towards the first ten seconds of rest.
  if (c == Cycle::switched_at_start) business_counter_time = 0;
  switch_phase(kCounter, c);
}

// --- Promotion staff -------------------------------------------------------------------------

void BusinessManager::BusinessStaff_Promote(double dt) {
  Data_Staff_Business* r = row(kPromote);
  if (!r) return;
  if (r->Staff_Business_get != kHired) {
    show(Business_Staff_Promote, false);
    return;
  }
  show(Business_Staff_Promote, true);
  // For this row 0 does not mean rest but "timer to be loaded". One step loads it, later steps
  // count it down, and running out sets 0 again, so rounds repeat without a pause phase.
  if (r->Staff_Business_work == 0) {
    r->Staff_Business_work_time = CalcurationBusinessStaff::CalcurationBusinessPromoteTime(r->Staff_Business_lv);
    r->Staff_Business_work = 1;
  } else if (r->Staff_Business_work == 1) {
    r->Staff_Business_work_time -= dt;
    if (r->Staff_Business_work_time < 0) {
      Active_Promote_Effect();
      if (auto* gm = GameManager::instance(world())) gm->Spawn_Guest(kPromoteKind);
      r->Staff_Business_work = 0;
      GetReport_Marketing();
    }
  }
}

void BusinessManager::Active_Promote_Effect() {
  engine::GameObject* e = Business_Staff_Promote_Effect;
  if (!e) return;
  e->set_active(true);
  // Moves and fade are stopped separately, the moves on the object and the fade on its sprite, so
  // a new round does not compete with one still playing. The effect rises from 0.3 to 0.55 in 0.4
  // s, settles at 0.45 in another 0.4 s and goes on fading until 1.2 s.
  engine::kill_tweens(*e);
  e->transform().local_position = {0.05, 0.3, 0};
  engine::move_local_y(*e, 0.55, 0.4).set_ease(engine::Ease::linear).on_complete([this] { Active_Promote_Effect_2(); });
  if (auto* s = sprite_of(e)) {
    engine::kill_tweens(world(), s);
    s->set_alpha(1);
    engine::fade(*s, 0, 1.2).set_ease(engine::Ease::linear);
  }
}

void BusinessManager::Active_Promote_Effect_2() {
  if (Business_Staff_Promote_Effect)
    engine::move_local_y(*Business_Staff_Promote_Effect, 0.45, 0.4).set_ease(engine::Ease::linear);
}

void BusinessManager::GetReport_Marketing() { Get_Report(world(), kReportMarketing); }

// --- Service staff ---------------------------------------------------------------------------

void BusinessManager::BusinessStaff_Service(double dt) {
  const Cycle c = cycle(
      kService, Business_Staff_Service, dt,
      [&](Data_Staff_Business&) {
        set_working_flag(Business_Staff_Service, false);
        business_Service_time += static_cast<float>(dt);
        // The clock keeps running during a trip, and `Business_Staff_Service_isMove` is what holds
        // back a second one. The trip's end resets the clock, so the wait counts from there.
        if (business_Service_time < kServiceWaitSeconds || Business_Staff_Service_isMove) return;
        start_service_trip();
        const auto* cleaning = row(kCleaning);
        const auto* service = row(kService);
        // Both work timers above zero means both staff are in their work phase. The roll comes
        // last, so it is made only when that holds.
        if (service && cleaning && service->Staff_Business_work_time > 0 && cleaning->Staff_Business_work_time > 0 &&
            roll_one_in_20())
          Get_Report(world(), kReportCoworkers);
      },
      [](Data_Staff_Business&) {});
  const Data_Staff_Business* r = row(kService);
  // This must come before `switch_phase`, which sets the row to rest and would make the test for
  // the work phase fail.
  if (c == Cycle::switched_after && r && r->Staff_Business_work == 1 && Business_Staff_Service) {
    // The countdown ended the work phase: a trip under way is given up and the staff walks to rest.
    engine::kill_tweens(*Business_Staff_Service);
    // The walk whose arrival would have ended the trip was just stopped, so the trip is ended
    // directly. Otherwise the flag would stay set and block later trips.
    if (Business_Staff_Service_isMove) BusinessStaff_ReciveService();
    walk(*Business_Staff_Service, kServiceRestSpot, [this] { BusinessStaff_Service_Rest(); });
    // Replaces the facing `walk` chose; `BusinessStaff_Service_Rest` turns it back on arrival.
    if (auto* s = sprite_of(Business_Staff_Service)) s->flip_x = true;
  }
  switch_phase(kService, c, [this] { GetRand_Report_TrueCriminal(); });
}

void BusinessManager::start_service_trip() {
  engine::World& w = world();
  if (!Business_Staff_Service) return;
  Business_Staff_Service_isMove = true;
  auto* pool = Pooling_Guest::instance(w);
  // A guest goes before an empty seat. The walk aims at where the guest is now, and
  // `ReceiveService_Auto` is called at departure, not on arrival.
  if (Guest_BehaviourTree* guest = pool ? pool->Get_Guest() : nullptr) {
    walk(*Business_Staff_Service, guest->object().position(), [this] { BusinessStaff_ReciveService(); });
    guest->ReceiveService_Auto();
    return;
  }
  std::size_t count = Business_Staff_Service_RandomPosition.size();
  auto* t = tables_of(w);
  // Leaves the chairs out while the hair room is closed: of 10 spots the first 6 remain, and with
  // 4 or fewer none do, which avoids an unsigned wrap below zero.
  if (t && t->user_data.UserData.UserData_Hair_Open == 0) count = count > kHairChairSpots ? count - kHairChairSpots : 0;
  if (count == 0) {
    // No seat to walk to: the trip ends where it began.
    w.log().warning("BusinessManager: the service staff has no spot to walk to");
    // Also restarts the wait, so the warning comes at most once per `kServiceWaitSeconds` and not
    // on every step.
    BusinessStaff_ReciveService();
    return;
  }
  const auto k = static_cast<std::size_t>(w.random().range(0, static_cast<int>(count)));
  walk(*Business_Staff_Service, Business_Staff_Service_RandomPosition[k], [this] { BusinessStaff_ReciveService(); });
}

void BusinessManager::BusinessStaff_ReciveService() {
  business_Service_time = 0;
  Business_Staff_Service_isMove = false;
}

void BusinessManager::BusinessStaff_Service_Rest() {
  if (auto* s = sprite_of(Business_Staff_Service)) s->flip_x = false;
  set_working_flag(Business_Staff_Service, true);
}

void BusinessManager::GetRand_Report_TrueCriminal() {
  engine::World& w = world();
  auto* t = tables_of(w);
  auto* gm = GameManager::instance(w);
  if (!t || !gm) return;
  const auto& reports = t->report.List_Report;
  // The size is tested before the entry is read. The report needs that earlier report to be held
  // and the game to be at night; only then is the roll made.
  if (reports.size() <= static_cast<std::size_t>(kReportTrueCriminalNeeds) ||
      reports[static_cast<std::size_t>(kReportTrueCriminalNeeds)].Report_Get != 1 || !gm->isNight)
    return;
  if (roll_one_in_20()) Get_Report(w, kReportTrueCriminal);
}

// --- Wig staff -------------------------------------------------------------------------------

void BusinessManager::BusinessStaff_Wig() {
  show(Business_Staff_Wig, true);
  auto* t = tables_of(world());
  // Without the tables nothing counts as being crafted, so the bool goes to false.
  set_working_flag(Business_Staff_Wig, t && t->hair_wig.Check_Wig_Crafting());
}

}  // namespace pawspa
