#include "common/progress_section.h"

#include <memory>

#include "common/section_reader.h"
#include "game/guests/visit_log.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Entries of a section's list whose `field` is true or `value`.
int count_set(const Json& list, const char* field, double value = 1) {
  int n = 0;
  if (!list.is_array()) return 0;
  for (const auto& e : list) {
    const auto it = e.find(field);
    if (it == e.end()) continue;
    if ((it->is_boolean() && it->get<bool>()) || (it->is_number() && it->get<double>() == value)) ++n;
  }
  return n;
}

// Owned variants of every facility object in the three rooms.
int owned_objects(engine::World& w) {
  const auto* jm = pawspa::JsonManager::instance(w);
  const auto* t = jm ? jm->tables() : nullptr;
  if (!t) return 0;
  int n = 0;
  for (const auto& r : t->massage_object.List_Total_Massage_Object) n += r.Massage_get == 1;
  for (const auto& r : t->rest_object.List_Total_Rest_Object) n += r.Restroom_get == 1;
  for (const auto& r : t->hair_object.List_Total_Hair_Object) n += r.Hair_get == 1;
  return n;
}

}  // namespace

Json progress_counts(engine::World& w, SectionReader& s) {
  const Json massage = s.read(w, "massage_room");
  const Json rest = s.read(w, "rest_room");
  const Json hair = s.read(w, "hair");
  const Json skills = s.read(w, "massage_skills");
  const Json staff = s.read(w, "staff");
  const Json business = s.read(w, "business");
  const Json guests = s.read(w, "guests");
  auto list = [](const Json& j, const char* key) { return j.is_object() && j.contains(key) ? j[key] : Json(); };
  Json d;
  d["tables"] = count_set(list(massage, "tables"), "isEnable");
  d["cushions"] = count_set(list(rest, "cushions"), "isEnable");
  d["chairs"] = count_set(list(hair, "chairs"), "bought");
  d["objects"] = owned_objects(w);
  d["skills"] = count_set(list(skills, "rows"), "get");
  d["massage_staff"] = count_set(list(staff, "massage"), "Staff_Massage_get");
  d["hair_staff"] = count_set(list(staff, "hair"), "Staff_Hair_get");
  // A business row's "get" is 1 while the member can be hired, 2 once hired.
  d["business_staff"] = count_set(list(business, "rows"), "get", 2);
  const Json opened = list(guests, "opened");
  d["guest_kinds"] = opened.is_array() ? static_cast<int>(opened.size()) : 0;
  d["served"] = pawspa::VisitLog::of(w).served();
  const Json line = list(guests, "line");
  d["waiting"] = line.is_array() ? static_cast<int>(line.size()) : 0;
  const Json open = list(hair, "UserData_Hair_Open");
  d["hair_open"] = open.is_number() ? open.get<int>() : 0;
  d["line_capacity"] = kLineCapacity;
  return d;
}

void register_progress_section(engine::World& world) {
  auto reader = std::make_shared<SectionReader>("progress");
  world.dump_sections().add("progress", [reader](engine::World& w) { return progress_counts(w, *reader); });
}

}  // namespace app
