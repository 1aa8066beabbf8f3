// The paid candidate kept on disk between the draw and the pick: written in the batch of the
// payment (the hire window takes the churu in the same frame), removed in the batch of the pick,
// and picked at the next start when the game stopped in between.
#include "game/save/pending_record.h"
#include "game/tables/saved_tables.h"
#include "game/staff/employee_manager.h"

namespace pawspa {

namespace {

constexpr const char* kRecordName = "Hire";

template <class Slots>
auto* slot_by_index(Slots& slots, int index) {
  for (auto& slot : slots)
    if (slot.index == index) return &slot;
  return static_cast<typename Slots::value_type*>(nullptr);
}

// The candidate of a record, read as a saved row is: null when its row cannot take it.
template <class Row, class Rows>
std::optional<Row> candidate_of(const nlohmann::json& record, const Rows& rows, int inven, int Row::*get) {
  if (inven < 0 || static_cast<std::size_t>(inven) >= rows.size() || rows[static_cast<std::size_t>(inven)].*get == 1)
    return std::nullopt;
  ReadIssues issues;
  const nlohmann::json saved = record.value("candidate", nlohmann::json::object());
  return read_row<Row>(&saved, nullptr, "pending hire", &issues);
}

}  // namespace

void EmployeeManager::Keep_Pending() {
  auto* t = tables();
  if (!t || !pending) return;
  nlohmann::ordered_json record = {{"staff_class", staff_class}, {"inven_num", inven_num}};
  if (staff_class == "Massage") {
    record["slot"] = Data_Massage_Inven ? Data_Massage_Inven->index : -1;
    record["candidate"] = to_ordered_json(Employee_Data_Massage);
  } else if (staff_class == "Hair") {
    record["slot"] = Data_Hair_Inven ? Data_Hair_Inven->index : -1;
    record["candidate"] = to_ordered_json(Employee_Data_Hair);
  } else {
    return;
  }
  PendingRecord(t->env, kRecordName).write(record);
}

void EmployeeManager::Drop_Pending() {
  if (auto* t = tables()) PendingRecord(t->env, kRecordName).remove();
}

void EmployeeManager::Settle_Pending() {
  auto* t = tables();
  if (!t || pending) return;
  const nlohmann::json record = PendingRecord(t->env, kRecordName).read();
  if (!record.is_object()) return;
  const std::string kind = record.value("staff_class", "");
  const int inven = record.value("inven_num", -1);
  const int slot = record.value("slot", -1);
  engine::Log& log = world().log();
  if (kind == "Massage") {
    auto c = candidate_of<Data_Staff_Massage>(record, t->staff_massage.List_Massage_Staff, inven,
                                              &Data_Staff_Massage::Staff_Massage_get);
    if (c) {
      Json_Staff_Massage::derive(*c);
      Employee_Data_Massage = *c;
      Data_Massage_Inven = slot_by_index(t->staff_massage_inven.List_Massage_Inven, slot);
    }
    pending = c.has_value();
  } else if (kind == "Hair") {
    auto c =
        candidate_of<Data_Staff_Hair>(record, t->staff_hair.List_Staff_Hair, inven, &Data_Staff_Hair::Staff_Hair_get);
    if (c) {
      Json_Staff_Hair::derive(*c);
      Employee_Data_Hair = *c;
      Data_Hair_Inven = slot_by_index(t->staff_hair_inven.List_Hair_Inven, slot);
    }
    pending = c.has_value();
  }
  if (!pending) {
    log.warning("the paid hire kept from before the game stopped does not fit the staff table; dropped");
    Drop_Pending();
    return;
  }
  staff_class = kind;
  inven_num = inven;
  log.warning("a hire paid before the game stopped is picked now (" + kind + " row " + std::to_string(inven) + ")");
  Pick_Employee();
}

}  // namespace pawspa
