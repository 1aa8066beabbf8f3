/*
 * Gives the script driver commands that edit staff and slot rows in place and press the hire desk,
 * plus a dump section that shows the result as JSON. Each edit command picks a table by its first
 * argument, a row by its position, then hands the remaining FIELD=VALUE pairs to one shared
 * setter. Commands answer with an error text, or an empty string when they succeed. Massage and
 * hair rows carry stats worked out from other fields, so their edits end by deriving them again.
 * Nothing here calls a table's save method.
 */
#include "game/staff/staff_commands.h"

#include "engine/storage/json_object.h"
#include "engine/text/text_parse.h"
#include "engine/ui/ui.h"
#include "game/save/saved_field.h"
#include "game/tables/saved_tables.h"
#include "game/staff/calcuration_business_staff.h"
#include "game/staff/employee_manager.h"
#include "game/staff/staff_window_helpers.h"
#include "game/staff/ui_employee_staff_select.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Sets FIELD=VALUE pairs on a row by the row's field names; an error text or empty.
template <class Row>
std::string set_fields(Row& row, const std::vector<std::string>& args, std::size_t first) {
  // Pairs are applied from left to right with no rollback: if the second of three fails, the first
  // stays set and the third is never tried.
  for (std::size_t i = first; i < args.size(); ++i) {
    // Only the first '=' splits the pair, so A=B=C sets field A to "B=C", and A= passes an empty
    // text as the value.
    const auto eq = args[i].find('=');
    if (eq == std::string::npos) return "'" + args[i] + "' is not FIELD=VALUE";
    const std::string name = args[i].substr(0, eq);
    // The value is a JSON string even for a number such as 5; read_value has to turn it into the
    // field's type or refuse it.
    const nlohmann::json value = args[i].substr(eq + 1);
    bool found = false;
    for (const Field<Row>& f : RowFields<Row>::list) {
      if (f.name != name) continue;
      found = true;
      if (!detail::read_value(f, f.saved, value, row)) return "'" + args[i] + "' has a value the field cannot take";
    }
    if (!found) return "the row has no field " + name;
  }
  return {};
}

// Finds a row by its position in the list, not by an index field in the row. With three rows, "2"
// gives the last one, while "3", "-1" and text that does not parse give null.
template <class Rows>
auto* row_at(Rows& rows, const std::string& text) {
  const auto n = engine::parse_int32(text);
  return n && *n >= 0 && static_cast<std::size_t>(*n) < rows.size() ? &rows[static_cast<std::size_t>(*n)] : nullptr;
}

std::string cmd_staff_set(engine::World& w, const engine::ScriptLine& l) {
  auto* t = staff_ui::tables(w);
  if (!t) return "the tables are not loaded";
  if (l.args[0] == "massage") {
    auto* row = row_at(t->staff_massage.List_Massage_Staff, l.args[1]);
    if (!row) return "no massage staff row " + l.args[1];
    auto err = set_fields(*row, l.args, 2);
    // Runs even when err is set, because pairs before the failing one have already changed the row
    // and its stats must follow them.
    Json_Staff_Massage::derive(*row);
    return err;
  }
  if (l.args[0] == "hair") {
    auto* row = row_at(t->staff_hair.List_Staff_Hair, l.args[1]);
    if (!row) return "no hair staff row " + l.args[1];
    auto err = set_fields(*row, l.args, 2);
    Json_Staff_Hair::derive(*row);
    return err;
  }
  if (l.args[0] == "business") {
    auto* row = row_at(t->staff_business.List_Business_Staff, l.args[1]);
    // No derive step here: the business figures are worked out from index and level when the dump
    // is made.
    return row ? set_fields(*row, l.args, 2) : "no business staff row " + l.args[1];
  }
  return "'" + l.args[0] + "' is not massage, hair or business";
}

std::string cmd_slot_set(engine::World& w, const engine::ScriptLine& l) {
  auto* t = staff_ui::tables(w);
  if (!t) return "the tables are not loaded";
  if (l.args[0] == "massage") {
    auto* row = row_at(t->staff_massage_inven.List_Massage_Inven, l.args[1]);
    return row ? set_fields(*row, l.args, 2) : "no massage slot " + l.args[1];
  }
  if (l.args[0] == "hair") {
    auto* row = row_at(t->staff_hair_inven.List_Hair_Inven, l.args[1]);
    return row ? set_fields(*row, l.args, 2) : "no hair slot " + l.args[1];
  }
  return "'" + l.args[0] + "' is not massage or hair";
}

std::string cmd_desk(engine::World& w, const engine::ScriptLine&) {
  auto desks = w.find_components<UI_Employee_Staff_Select>(false);
  if (desks.empty()) return "no hire desk here (it stands in the rest room)";
  // One event serves both calls, press first and then click, and only the first desk found
  // receives it.
  engine::PointerEvent e;
  e.over = true;
  desks.front()->on_pointer_down(e);
  desks.front()->on_pointer_click(e);
  return {};
}

// Keeps table order, so a row's place in the array is the ROW number the edit commands take; an
// empty table gives an empty array.
template <class Rows>
ojson rows_json(const Rows& rows) {
  ojson out = ojson::array();
  for (const auto& r : rows) out.push_back(to_ordered_json(r));
  return out;
}

// Staff rows with their stats derived from kind and level after the saved fields (the derived
// stats are never saved, so the row's field list leaves them out).
template <class Rows, class Derived>
ojson rows_json(const Rows& rows, Derived derived) {
  ojson out = ojson::array();
  for (const auto& r : rows) {
    ojson row = to_ordered_json(r);
    // Five is the largest number of keys a caller adds (business); hair adds four and massage
    // three. An ordered_json object stores its pairs in a vector, so reserving avoids moving them
    // as keys are added.
    row.get_ref<ojson::object_t&>().reserve(row.size() + 5);  // room for the derived stats
    derived(row, r);
    out.push_back(std::move(row));
  }
  return out;
}

ojson staff_section(engine::World& w) {
  auto* t = staff_ui::tables(w);
  if (!t) return ojson();
  ojson d = engine::json_object(10);
  // Ten counts the keys set below when an EmployeeManager exists; without one, the four hiring
  // keys are left out.
  d["massage"] = rows_json(t->staff_massage.List_Massage_Staff, [](ojson& row, const Data_Staff_Massage& r) {
    row["Staff_Massage_speed"] = r.Staff_Massage_speed;
    row["Staff_Massage_tip"] = r.Staff_Massage_tip;
    row["Staff_Massage_hp"] = r.Staff_Massage_hp;
  });
  d["hair"] = rows_json(t->staff_hair.List_Staff_Hair, [](ojson& row, const Data_Staff_Hair& r) {
    row["Staff_Hair_speed"] = r.Staff_Hair_speed;
    row["Staff_Hair_tip"] = r.Staff_Hair_tip;
    row["Staff_Hair_material"] = r.Staff_Hair_material;
    row["Staff_Hair_hp"] = r.Staff_Hair_hp;
  });
  d["business"] = rows_json(t->staff_business.List_Business_Staff, [](ojson& row, const Data_Staff_Business& r) {
    row["work_time_now"] = CalcurationBusinessStaff::CalcurationBusinessWorkTime(r.index, r.Staff_Business_lv);
    row["rest_time_now"] = CalcurationBusinessStaff::CalcurationBusinessRestTime(r.index, r.Staff_Business_lv);
    row["honor_now"] = CalcurationBusinessStaff::CalcurationBusinessHonor(r.index, r.Staff_Business_lv);
    row["upgrade_time"] = CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(r.index, r.Staff_Business_lv);
    row["upgrade_price"] = CalcurationBusinessStaff::CalcurationBusinessUpgradePrice(r.index, r.Staff_Business_lv);
  });
  d["massage_slots"] = rows_json(t->staff_massage_inven.List_Massage_Inven);
  d["hair_slots"] = rows_json(t->staff_hair_inven.List_Hair_Inven);
  if (auto* em = EmployeeManager::instance(w)) {
    d["staff_class"] = em->staff_class;
    d["inven_num"] = em->inven_num;
    d["pending"] = em->pending;
    // Any class but "Hair", an empty one included, shows the massage candidate, so read this
    // together with staff_class and pending.
    d["candidate"] = em->staff_class == "Hair" ? to_ordered_json(em->Employee_Data_Hair) : to_ordered_json(em->Employee_Data_Massage);
  }
  d["UserData_Free_Employee"] = t->user_data.UserData.UserData_Free_Employee;
  return d;
}

}  // namespace

void register_staff_commands(engine::World& world) {
  auto& c = world.script_commands();
  // The two numbers bound the argument count. The edit commands need three (kind, row, one pair),
  // which is why they index args[0] and args[1] unchecked.
  c.add("desk", "desk (presses and releases the rest room's hire desk)", 0, 0, cmd_desk);
  c.add("staff_set", "staff_set massage|hair|business ROW FIELD=VALUE ... (edits a staff row)", 3, -1, cmd_staff_set);
  c.add("slot_set", "slot_set massage|hair ROW FIELD=VALUE ... (edits a staff slot)", 3, -1, cmd_slot_set);
  world.dump_sections().add("staff", staff_section);
  register_staff_window_commands(world);
}

}  // namespace pawspa
