/*
 * Adds script commands that change the massage and rest rooms, and dump sections that report the
 * massage room and its skills as JSON. Commands return an empty string on success or a message for
 * the script's author. Managers and tables are looked up anew on each call, so a scene without
 * them gets a message or a section with present set to false.
 */
#include "game/rooms/massage_rest/massage_commands.h"

#include "engine/text/text_parse.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "game/rooms/massage_rest/calcuration_massage_skill.h"
#include "game/rooms/massage_rest/data_massage_table.h"
#include "game/rooms/massage_rest/massage_manager.h"
#include "game/rooms/massage_rest/rest_manager.h"
#include "game/save/json_manager.h"
#include "game/save/saved_tables.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Null covers two cases, no JsonManager in the world and a manager without tables, and callers
// treat them alike.
SavedTables* tables_of(engine::World& w) {
  auto* jm = JsonManager::instance(w);
  return jm ? jm->tables() : nullptr;
}

std::string cmd_massage(engine::World& w, const engine::ScriptLine& l) {
  auto* room = MassageManager::instance(w);
  if (!room) return "no massage room here (it lives in the main scene)";
  // Reading the first argument needs no size test because the command is registered with at least
  // two; cmd_cheat relies on its own count of one in the same way.
  const std::string& what = l.args[0];
  if (what == "buy" && l.args.size() == 2) {
    const auto k = engine::parse_int32(l.args[1]);
    // Text that is no number, a negative number and one of kTables or more all get the same
    // message. Its range 0 to 5 is written out and has to follow kTables.
    if (!k || *k < 0 || *k >= MassageManager::kTables) return "'" + l.args[1] + "' is not a table position (0 to 5)";
    room->MassageTable_Buy(*k);
    return {};
  }
  if (what == "equip" && l.args.size() == 3) {
    const auto pos = engine::parse_int32(l.args[2]);
    // Only the form of the number is tested here; the key and the position go to the room as they
    // were given.
    if (!pos) return "'" + l.args[2] + "' is not a whole number";
    room->Massage_Object_Equip(l.args[1], *pos);
    return {};
  }
  // A known word with the wrong number of arguments ends here too, for example buy followed by two
  // values.
  return "usage: massage buy K | massage equip KEY POS";
}

std::string cmd_cheat(engine::World& w, const engine::ScriptLine& l) {
  auto* t = tables_of(w);
  if (!t) return "the saved tables are not loaded";
  if (l.args[0] == "massage-objects") {
    auto* room = MassageManager::instance(w);
    if (!room) return "no massage room here (it lives in the main scene)";
    t->massage_object.Cheat_GetAll(*room);
    return {};
  }
  if (l.args[0] == "rest-objects") {
    auto* room = RestManager::instance(w);
    if (!room) return "no rest room here (it lives in the main scene)";
    t->rest_object.Cheat_GetAll(*room);
    return {};
  }
  if (l.args[0] == "massage-skills") {
    // Skills need only the saved tables, so this works without a massage room, while the two
    // object cheats pass their room along.
    t->skill_massage.GetAll_Skill();
    return {};
  }
  return "'" + l.args[0] + "' is not massage-objects, massage-skills or rest-objects";
}

ojson picture_of(const engine::GameObject* o) {
  if (!o) return nullptr;
  const auto* s = o->get_component<engine::SpriteRenderer>();
  // Both branches are wrapped because the conditional needs one common type. A missing object and
  // an object without a renderer both read as null in the dump.
  return s ? ojson(s->sprite) : ojson(nullptr);
}

ojson massage_room_section(engine::World& w) {
  ojson d;
  auto* room = MassageManager::instance(w);
  d["present"] = room != nullptr;
  if (!room) return d;
  ojson tables = ojson::array();
  for (int k = 0; k < MassageManager::kTables; ++k) {
    const auto* t = room->table(k);
    if (!t) {
      // A null entry holds the place of a missing table, so the array subscript stays equal to the
      // table position.
      tables.push_back(nullptr);
      continue;
    }
    tables.push_back({{"id", t->id},
                      {"isEnable", t->isEnable},
                      {"isEmpty", t->isEmpty},
                      {"collider", t->collider_on()},
                      {"mat", t->Mat ? ojson(t->Mat->sprite) : ojson(nullptr)},
                      {"placeholder", t->Placeholder && t->Placeholder->object().active_self()}});
  }
  d["tables"] = tables;
  d["decorations"] = {{"Massage_Counter", picture_of(room->Object_Counter)},
                      {"Massage_Window", picture_of(room->Object_Window)},
                      {"Massage_Frame", picture_of(room->Object_Frame)},
                      {"Massage_Rug", picture_of(room->Object_Rug)},
                      {"Massage_Pond", picture_of(room->Object_Pond)},
                      {"Massage_Prop", picture_of(room->Object_Prop)}};
  d["pond_controller"] = room->pond_controller();
  // The room part is reported even when the tables are not loaded; the two apple keys are then
  // left out.
  if (auto* t = tables_of(w)) {
    d["Get_MaxApple"] = t->massage_object.Get_MaxApple();
    d["Get_AttendApple"] = t->massage_object.Get_AttendApple();
  }
  return d;
}

ojson massage_skills_section(engine::World& w) {
  ojson d;
  auto* t = tables_of(w);
  d["present"] = t != nullptr;
  if (!t) return d;
  using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;
  ojson rows = ojson::array();
  // Rows keep the order of the list, so a row's place in the array is the position that
  // Behaviour_Skill_Id uses, which is separate from the index field.
  for (const auto& r : t->skill_massage.List_Skill_Massage) {
    rows.push_back({{"index", r.index},
                    {"lv", r.Skill_massage_lv},
                    {"open", r.Skill_massage_open},
                    {"get", r.Skill_massage_get},
                    {"exp", r.Skill_massage_exp},
                    {"max_exp", CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(r.index, r.Skill_massage_lv)},
                    {"notice", r.Skill_massage_notice}});
  }
  d["rows"] = rows;
  d["Count_MassageSkill"] = t->skill_massage.Count_MassageSkill();
  d["Check_Upgradeable_MassageSkill"] = t->skill_massage.Check_Upgradeable_MassageSkill();
  return d;
}

}  // namespace

// The two numbers after each help text are the least and the most arguments accepted. The handlers
// read their first argument on the strength of the lower one, so it must not drop below one.
void register_massage_commands(engine::World& world) {
  auto& c = world.script_commands();
  c.add("massage", "massage buy K | massage equip KEY POS (the massage room's first purchase of table K, or an equip)",
        2, 3, cmd_massage);
  c.add("cheat", "cheat massage-objects|massage-skills|rest-objects (owns every massage-room object, learns every skill, or owns every rest-room object)", 1, 1,
        cmd_cheat);
  world.dump_sections().add("massage_room", massage_room_section);
  world.dump_sections().add("massage_skills", massage_skills_section);
}

}  // namespace pawspa
