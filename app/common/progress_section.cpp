/*
 * Counts the player's progress afresh at each call, from three kinds of source: the room managers'
 * live objects, the saved tables' rows and the boot layer's guest list. Managers and tables may be
 * absent, so each is checked for null and its counts then stay 0. The waiting count comes from the
 * same function that outside callers use, so the two cannot differ. Nothing is cached and nothing
 * is changed here.
 */
#include "common/progress_section.h"

#include "game/core/boot_layer.h"
#include "game/guests/visit_log.h"
#include "game/guests/waiting_manager.h"
#include "game/rooms/hair/data_hair_chair.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Rows for which `holds` is true.
template <class Rows, class Holds>
int count_rows(const Rows& rows, Holds holds) {
  // The predicate's bool adds as 1 or 0: three rows of which two hold give 2, and an empty list
  // gives 0.
  int n = 0;
  for (const auto& r : rows) n += holds(r);
  return n;
}

// Owned variants of every facility object in the three rooms.
int owned_objects(const pawspa::SavedTables& t) {
  // The three tables name their owned field differently, so each needs its own predicate; 4
  // massage, 2 rest and 3 hair rows with the field at 1 give 9.
  return count_rows(t.massage_object.List_Total_Massage_Object, [](const auto& r) { return r.Massage_get == 1; }) +
         count_rows(t.rest_object.List_Total_Rest_Object, [](const auto& r) { return r.Restroom_get == 1; }) +
         count_rows(t.hair_object.List_Total_Hair_Object, [](const auto& r) { return r.Hair_get == 1; });
}

}  // namespace

// The counts are read from the game's own objects and rows, the very fields the room, staff,
// skill, business, guest and hair sections of the dump show, so that the auto-player can count at
// every look without building those sections.
Json progress_counts(engine::World& w) {
  // The tables hang off the JSON manager, so both pointers are checked; a null `t` skips the whole
  // block of row counts below.
  const auto* jm = pawspa::JsonManager::instance(w);
  const pawspa::SavedTables* t = jm ? jm->tables() : nullptr;
  int tables = 0, cushions = 0, chairs = 0;
  if (const auto* room = pawspa::MassageManager::instance(w))
    for (int k = 0; k < pawspa::MassageManager::kTables; ++k)
      if (const auto* table = room->table(k)) tables += table->isEnable;
  if (const auto* room = pawspa::RestManager::instance(w))
    for (int k = 0; k < pawspa::RestManager::kCushions; ++k)
      if (const auto* cushion = room->cushion(k)) cushions += cushion->isEnable;
  // Entries of this list may be null, hence the test of the pointer before its flag. The loops
  // above make the same test on what table(k) and cushion(k) return.
  if (const auto* salon = pawspa::HairManager::instance(w))
    for (const auto* chair : salon->List_Hair_Chair) chairs += chair && chair->isEnable;
  int objects = 0, skills = 0, massage_staff = 0, hair_staff = 0, business_staff = 0, hair_open = 0;
  if (t) {
    objects = owned_objects(*t);
    skills = count_rows(t->skill_massage.List_Skill_Massage, [](const auto& r) { return r.Skill_massage_get == 1; });
    massage_staff =
        count_rows(t->staff_massage.List_Massage_Staff, [](const auto& r) { return r.Staff_Massage_get == 1; });
    hair_staff = count_rows(t->staff_hair.List_Staff_Hair, [](const auto& r) { return r.Staff_Hair_get == 1; });
    // A business row's get is 1 while the member can be hired, 2 once hired.
    business_staff =
        count_rows(t->staff_business.List_Business_Staff, [](const auto& r) { return r.Staff_Business_get == 2; });
    // Copied as stored, not counted, so it is 0 or 1 only as long as the saved field is.
    hair_open = t->user_data.UserData.UserData_Hair_Open;
  }
  // This list comes from the boot layer and not from the saved tables, so it is counted even when
  // `t` is null.
  const int guest_kinds =
      count_rows(pawspa::boot_layer(w).List_Guest_Normal(), [](const auto& r) { return r.Guest_Open == 1; });
  // The ordered JSON type keeps keys in the order they are added, so the order of these lines is
  // the order in the dump.
  Json d;
  d["tables"] = tables;
  d["cushions"] = cushions;
  d["chairs"] = chairs;
  d["objects"] = objects;
  d["skills"] = skills;
  d["massage_staff"] = massage_staff;
  d["hair_staff"] = hair_staff;
  d["business_staff"] = business_staff;
  d["guest_kinds"] = guest_kinds;
  d["served"] = pawspa::VisitLog::of(w).served();
  d["waiting"] = waiting_count(w);
  d["hair_open"] = hair_open;
  d["line_capacity"] = kLineCapacity;
  return d;
}

int waiting_count(engine::World& w) {
  const auto* line = pawspa::WaitingManager::instance(w);
  return line ? static_cast<int>(line->List_Waiting.size()) : 0;
}

// Sums levels instead of counting rows: learned skills at levels 3 and 1 give 4, and raising the
// first to level 4 gives 5 while the `skills` count stays 2. Rows not learned are left out
// whatever level they hold, and without tables the sum is 0.
int skill_levels(engine::World& w) {
  const auto* jm = pawspa::JsonManager::instance(w);
  const pawspa::SavedTables* t = jm ? jm->tables() : nullptr;
  int n = 0;
  if (t)
    for (const auto& r : t->skill_massage.List_Skill_Massage)
      if (r.Skill_massage_get == 1) n += r.Skill_massage_lv;
  return n;
}

void register_progress_section(engine::World& world) {
  world.dump_sections().add("progress", [](engine::World& w) { return progress_counts(w); });
}

}  // namespace app
