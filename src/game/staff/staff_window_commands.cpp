// Driver commands and dump sections of the staff window, the detail windows and the send-to-rest
// window, and the cushion edits they are tried with.
#include "engine/text/text_parse.h"
#include "engine/ui/popup.h"
#include "game/staff/staff_commands.h"
#include "game/staff/staff_gauge.h"
#include "game/staff/staff_window_helpers.h"
#include "game/rooms/hair/business_commands.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/staff/calcuration_business_staff.h"
#include "game/staff/ui_staff.h"
#include "game/staff/ui_staff_business_detail.h"
#include "game/staff/ui_staff_business_info.h"
#include "game/staff/ui_staff_detail.h"
#include "game/staff/ui_staff_info.h"
#include "game/staff/ui_staff_rest.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// A missing object reads as false, so the dump sections below can pass pointers that may be null
// without checking them first.
bool active(const engine::GameObject* o) { return o && o->active_self(); }

ojson alpha(const engine::Label* l) { return l ? ojson(l->alpha()) : ojson(); }
ojson text_of(const engine::Label* l) { return l ? ojson(l->text()) : ojson(); }

std::optional<int> number(const std::string& s) {
  const auto n = engine::parse_int32(s);
  return n ? std::optional<int>(*n) : std::nullopt;
}

// Like the other commands here it returns an empty string on success and a sentence on refusal.
// Indexing args[0] relies on the minimum of one argument given at registration.
std::string cmd_staff_tab(engine::World& w, const engine::ScriptLine& l) {
  auto* staff = UI_Staff::instance(w);
  if (!staff) return "the staff window is not open";
  const auto n = number(l.args[0]);
  if (!n) return "'" + l.args[0] + "' is not a tab number";
  staff->Select_Menu(*n);
  return {};
}

// The slot must have a row in the saved slots of its own kind before Open_Detail is called, so a
// mistyped number opens no window.
std::string cmd_staff_open(engine::World& w, const engine::ScriptLine& l) {
  const auto slot = number(l.args[1]);
  if (!slot) return "'" + l.args[1] + "' is not a slot number";
  auto* t = staff_ui::tables(w);
  if (!t) return "the tables are not loaded";
  if (l.args[0] == "massage") {
    if (!row_of(MassageStaffKind::slots(*t), *slot)) return "no massage slot " + l.args[1];
    UI_Staff_Massage_Info::Open_Detail(w, *slot);
  } else if (l.args[0] == "hair") {
    if (!row_of(HairStaffKind::slots(*t), *slot)) return "no hair slot " + l.args[1];
    UI_Staff_Hair_Info::Open_Detail(w, *slot);
  } else {
    return "'" + l.args[0] + "' is not massage or hair";
  }
  return {};
}

std::string cmd_rest_window(engine::World& w, const engine::ScriptLine& l) {
  const auto c = number(l.args[0]);
  if (!c) return "'" + l.args[0] + "' is not a cushion number";
  return UI_Staff_Rest::Open(w, *c) ? std::string() : "the send-to-rest window cannot open";
}

// Changes the named fields of one cushion row, works out the in-use flag from the result and has
// the cushion read the row again.
std::string cmd_cushion_set(engine::World& w, const engine::ScriptLine& l) {
  auto* t = staff_ui::tables(w);
  if (!t) return "the tables are not loaded";
  const auto n = number(l.args[0]);
  Data_Cushion* row = n ? row_of(t->rest_cushion.List_Cushions, *n) : nullptr;
  if (!row) return "no cushion " + l.args[0];
  // Edits go to a copy that is stored only after the whole line has parsed. With staff=3 time=abc
  // the time is refused and the row keeps its old staff too.
  Data_Cushion edited = *row;
  for (std::size_t i = 1; i < l.args.size(); ++i) {
    // Splits at the first equals sign: position=2 gives the key position and the value 2. Without
    // a sign the whole argument is the key and the value stays empty.
    const auto eq = l.args[i].find('=');
    const std::string key = eq == std::string::npos ? l.args[i] : l.args[i].substr(0, eq);
    const std::string value = eq == std::string::npos ? std::string() : l.args[i].substr(eq + 1);
    // The time is handled before the integer parse because it is a double; 12.5 would not pass as
    // an int32.
    if (key == "time") {
      const auto v = engine::parse_double(value);
      if (!v) return "'" + value + "' is not a time";
      edited.Cushion_time = *v;
      continue;
    }
    // The value is parsed before the key is known to be valid, so size=big gets the general usage
    // message while size=4 gets the one naming the key.
    const auto v = number(value);
    if (!v) return "'" + l.args[i] + "' is not staff=ROW, position=P or time=S";
    if (key == "staff") edited.Cushion_staff = *v;
    else if (key == "position") edited.Cushion_position = *v;
    else return "'" + key + "' is not staff, position or time";
  }
  // The in-use flag follows the staff field, where -1 means nobody: staff=3 gives 1 and staff=-1
  // gives 0. It is worked out again even when only the time was edited, so the two fields agree
  // after any edit.
  edited.Cushion_using = edited.Cushion_staff != -1 ? 1 : 0;
  *row = edited;
  // The cushion takes the row up as the rest room's start-up reads it.
  if (auto* rest = RestManager::instance(w))
    if (auto* c = rest->cushion(*n)) c->Initialize_Cushion();
  return {};
}

// N is a position in the business list, not the row's own index field. An unreadable number and a
// position without a row share one message.
std::string cmd_business_open(engine::World& w, const engine::ScriptLine& l) {
  const auto n = number(l.args[0]);
  auto* t = staff_ui::tables(w);
  if (!t) return "the tables are not loaded";
  if (!n || !row_of(t->staff_business.List_Business_Staff, *n)) return "no business staff at list position " + l.args[0];
  UI_Staff_Business_Info::Open_Detail(w, *n);
  return {};
}

std::string cmd_stand_built(engine::World& w, const engine::ScriptLine& l) {
  auto* hair = HairManager::instance(w);
  auto* stand = hair && hair->Object_SaleStand ? hair->Object_SaleStand->get_component<Data_Hair_SaleStand>() : nullptr;
  if (!stand) return "no sales stand here";
  if (l.args[0] != "on" && l.args[0] != "off") return "'" + l.args[0] + "' is not on or off";
  stand->isEnable = l.args[0] == "on";
  return {};
}

// The training or dismiss button of the open detail window (massage first).
std::string detail_button(engine::World& w, bool train) {
  if (auto* m = UI_Staff_Massage_Detail::instance(w)) {
    // The window's own method runs, with whatever conditions it applies. An empty result therefore
    // means that it was called, not that the staff member was trained or dismissed.
    train ? m->Btn_Training() : m->Staff_Fired();
    return {};
  }
  if (auto* h = UI_Staff_Hair_Detail::instance(w)) {
    train ? h->Btn_Training() : h->Staff_Fired();
    return {};
  }
  return "no staff detail window is open";
}
std::string cmd_train(engine::World& w, const engine::ScriptLine&) { return detail_button(w, true); }
std::string cmd_dismiss(engine::World& w, const engine::ScriptLine&) { return detail_button(w, false); }

// Dumps each business row with values worked out from it, next to what the window entry at the
// same position shows, then the detail window. Returns JSON null when the tables are not loaded.
ojson business_section(engine::World& w) {
  auto* t = staff_ui::tables(w);
  if (!t) return ojson();
  ojson d;
  ojson rows = ojson::array();
  std::vector<UI_Staff_Business_Info*> entries;
  if (auto* s = UI_Staff::instance(w))
    for (auto* e : s->List_Business_Staff)
      if (auto* info = e ? e->get_component<UI_Staff_Business_Info>() : nullptr) entries.push_back(info);
  for (std::size_t k = 0; k < t->staff_business.List_Business_Staff.size(); ++k) {
    const auto& r = t->staff_business.List_Business_Staff[k];
    ojson row;
    row["index"] = r.index;
    row["lv"] = r.Staff_Business_lv;
    row["get"] = r.Staff_Business_get;
    row["work"] = r.Staff_Business_work;
    row["time"] = r.Staff_Business_time;
    row["upgrade_time"] = CalcurationBusinessStaff::CalcurationBusinessUpgradeTime(r.index, r.Staff_Business_lv);
    // badge is what the saved row calls for, while entry_badge below is what the entry shows, so a
    // dump tells whether the two agree.
    row["badge"] = upgrade_ratio(r) >= 1.0f;
    // Without the staff window the entries list is empty, so these keys are left out and the row
    // holds table data alone.
    if (k < entries.size()) {
      row["entry_badge"] = active(entries[k]->Staff_Upgrade);
      row["entry_locked"] = active(entries[k]->Staff_Locked);
      row["entry_working"] = entries[k]->Work_Icon ? active(&entries[k]->Work_Icon->object()) : false;
    }
    rows.push_back(row);
  }
  d["rows"] = rows;
  d["work"] = business_work_dump(w);
  if (auto* b = UI_Staff_Business_Detail::instance(w)) {
    ojson o;
    o["staff_num"] = b->staff_num;
    o["fill"] = b->Field_Upgrade_Gauge ? ojson(b->Field_Upgrade_Gauge->fill_amount()) : ojson();
    o["remain"] = text_of(b->Field_Upgrade_RemainTime);
    o["price"] = text_of(b->Field_Upgrade_Price);
    o["hire_price"] = text_of(b->Field_Employee_Price);
    o["hire_group"] = active(b->Field_Employee);
    o["upgrade_group"] = active(b->Field_Upgrade);
    o["ad"] = active(b->AD_Object);
    o["next_02"] = active(b->Next_Field_02);
    o["line_02"] = text_of(b->TMP_Field_02);
    o["line_03"] = text_of(b->TMP_Field_03);
    o["line_04"] = text_of(b->TMP_Field_04);
    o["line_04_shown"] = active(b->Field_04);
    d["detail"] = o;
  }
  return d;
}

// One body serves the massage and hair lists: Info::Kind supplies pointers to members, so
// r.*Info::Kind::tired reads the field that belongs to the kind in question.
template <class Info>
ojson list_entries(const std::vector<engine::GameObject*>& entries) {
  ojson out = ojson::array();
  for (auto* e : entries) {
    auto* info = e ? e->get_component<Info>() : nullptr;
    // Entries without a row are skipped, so the array can be shorter than the window's list; the
    // slot key, not the array position, identifies an entry.
    if (!info || !info->staff_row()) continue;
    const auto& r = *info->staff_row();
    ojson entry;
    entry["slot"] = info->current_num;
    entry["row"] = info->Data_Inven ? ojson(info->Data_Inven->*Info::Kind::slot_index) : ojson();
    entry["hired"] = r.*Info::Kind::get;
    // The band is worked out from tiredness and hp only for a hired row. Others get -1, the value
    // for which draw_band changes nothing.
    entry["band"] = r.*Info::Kind::get == 1 ? tired_band(r.*Info::Kind::tired, r.*Info::Kind::hp).band : -1;
    entry["working"] = active(info->Staff_Working);
    entry["resting"] = active(info->Staff_Rest_Icon);
    entry["max_tired"] = active(info->Staff_MaxTired);
    entry["name"] = text_of(info->Staff_Name);
    auto* countdown = info->countdown_label();
    // Text is reported only while the label's own object is active, so a leftover countdown in a
    // hidden label comes out as null. The alpha below is given either way.
    entry["countdown"] = countdown && countdown->object().active_self() ? ojson(countdown->text()) : ojson();
    entry["name_alpha"] = alpha(info->Staff_Name);
    entry["countdown_alpha"] = alpha(countdown);
    out.push_back(entry);
  }
  return out;
}

ojson staff_window_section(engine::World& w) {
  auto* s = UI_Staff::instance(w);
  if (!s) return ojson();
  ojson d;
  d["tab"] = s->tab();
  d["massage"] = list_entries<UI_Staff_Massage_Info>(s->List_Massage_Staff);
  d["hair"] = list_entries<UI_Staff_Hair_Info>(s->List_Hair_Staff);
  d["hair_open_panel"] = active(s->Opend_Hair);
  d["hair_require_panel"] = active(s->Require_Hair);
  d["guide_arrow"] = active(s->GuideArrow);
  if (s->GuideArrow) {
    const auto p = s->GuideArrow->transform().local_position;
    d["guide_arrow_at"] = {p.x, p.y};
  }
  if (s->Scroll_Massage) d["massage_scroll_y"] = s->Scroll_Massage->transform().local_position.y;
  return d;
}

// Works on both detail windows through their shared member names, so renaming one of these members
// in a single window stops the template compiling.
template <class D>
ojson detail_of(D& d) {
  ojson o;
  o["staff_num"] = d.staff_num;
  o["row"] = d.staff_row();
  o["cushion_num"] = d.cushion_num;
  o["name"] = text_of(d.Field_Name);
  o["speed"] = text_of(d.TMP_Field_01);
  o["tip"] = text_of(d.TMP_Field_02);
  o["training"] = text_of(d.Field_04_Text);
  o["price"] = text_of(d.Traning_Price_Text);
  o["fill"] = d.Field_Tired ? ojson(d.Field_Tired->fill_amount()) : ojson();
  o["training_button"] = active(d.Field_Upgrade);
  o["training_count"] = d.Field_04_Text ? active(&d.Field_04_Text->object()) : false;
  o["dismiss_button"] = active(d.Field_Fired);
  o["rest_button"] = active(d.Btn_Rest);
  o["resting_panel"] = active(d.Field_Rest);
  o["rest_countdown"] = text_of(d.TMP_Rest);
  o["ad"] = active(d.AD_Object);
  return o;
}

// The result starts as JSON null and becomes an object at its first key, so with neither window
// present the section is null.
ojson staff_detail_section(engine::World& w) {
  ojson d;
  if (auto* m = UI_Staff_Massage_Detail::instance(w)) d["massage"] = detail_of(*m);
  if (auto* h = UI_Staff_Hair_Detail::instance(w)) {
    d["hair"] = detail_of(*h);
    d["hair"]["material"] = text_of(h->TMP_Field_03);
  }
  return d;
}

// Unlike list_entries this keeps an entry that has no row and reports it with band -1, so unused
// entries remain visible in the dump.
template <class Info>
ojson rest_entries(const std::vector<engine::GameObject*>& entries) {
  ojson out = ojson::array();
  for (auto* e : entries) {
    auto* info = e ? e->get_component<Info>() : nullptr;
    if (!info) continue;
    ojson entry;
    entry["row"] = info->current_num;
    entry["active"] = info->isActive;
    entry["shown"] = e->active_self();
    const auto* r = info->staff_row();
    entry["band"] = r && info->isActive ? tired_band(r->*Info::Kind::tired, r->*Info::Kind::hp).band : -1;
    entry["max_tired"] = active(info->Staff_MaxTired);
    entry["resting"] = active(info->Staff_Rest_Icon);
    entry["text"] = text_of(info->TMP_Staff_Text);
    entry["name_alpha"] = alpha(info->Staff_Name);
    entry["text_alpha"] = alpha(info->TMP_Staff_Text);
    out.push_back(entry);
  }
  return out;
}

ojson rest_window_section(engine::World& w) {
  auto* r = UI_Staff_Rest::instance(w);
  if (!r) return ojson();
  ojson d;
  d["cushion_num"] = r->cushion_num;
  d["tab"] = r->tab();
  d["massage"] = rest_entries<UI_Staff_Rest_Massage_Info>(r->List_Rest_Massage);
  d["hair"] = rest_entries<UI_Staff_Rest_Hair_Info>(r->List_Rest_Hair);
  d["massage_null_text"] = active(r->Massage_Rest_Null_Text);
  d["hair_null_text"] = active(r->Hair_Rest_Null_Text);
  if (auto* rest = RestManager::instance(w)) d["able_cushion"] = rest->GetAble_Cushion();
  return d;
}

}  // namespace

// The two numbers after each help text are the fewest and most arguments. The handlers index args
// without testing its length, so the numbers must be kept in step with them; cushion_set takes 2
// to 4, the cushion number and one to three edits.
void register_staff_window_commands(engine::World& world) {
  auto& c = world.script_commands();
  c.add("staff_tab", "staff_tab N (the open staff window's tab: 0 business, 1 massage, 2 hair)", 1, 1, cmd_staff_tab);
  c.add("staff_open", "staff_open massage|hair SLOT (a press on that list entry)", 2, 2, cmd_staff_open);
  c.add("rest_window", "rest_window CUSHION (the send-to-rest window of that cushion)", 1, 1, cmd_rest_window);
  c.add("cushion_set", "cushion_set N staff=ROW position=P time=S (edits a cushion row, which the cushion then takes up)", 2, 4, cmd_cushion_set);
  c.add("business_open", "business_open N (a press on the business entry at list position N)", 1, 1, cmd_business_open);
  c.add("stand_built", "stand_built on|off (whether the sales stand counts as built, which unlocks the wig staff)", 1,
        1, cmd_stand_built);
  c.add("train", "train (the open staff detail window's training button)", 0, 0, cmd_train);
  c.add("dismiss", "dismiss (the open staff detail window's dismiss button)", 0, 0, cmd_dismiss);
  world.dump_sections().add("business", business_section);
  world.dump_sections().add("staff_window", staff_window_section);
  world.dump_sections().add("staff_detail", staff_detail_section);
  world.dump_sections().add("rest_window", rest_window_section);
}

}  // namespace pawspa
