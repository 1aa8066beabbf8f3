/*
 * Gives the script driver commands that act on the massage room and the cheats, and builds three
 * JSON sections that describe its state. Registration hands the world plain callbacks; each one
 * looks up the singletons and the saved tables again when it runs, so nothing is kept between
 * calls and a missing room or table set turns into a message or "present": false. Table commands
 * pass through two stages: buy and equip are settled first, and the remaining words go to the
 * serving stage, which resolves the table before it looks at the verb. An empty reply means the
 * request was handed on, while any other text tells the driver what stood in the way.
 */
#include "game/rooms/massage/massage_commands.h"

#include <optional>

#include "engine/text/text_parse.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/floor_script.h"
#include "game/rooms/skills/calcuration_massage_skill.h"
#include "game/rooms/counter/data_counter.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/facility/facility_commands.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/massage_table_guest.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/counter/ui_popup_counter_reward.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/skills/ui_popup_massage_skill.h"
#include "game/rooms/skills/ui_popup_massage_skill_info.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Null stands for two cases, no JsonManager yet and a manager that holds no tables, so a caller
// needs one test only.
SavedTables* tables_of(engine::World& w) {
  auto* jm = JsonManager::instance(w);
  return jm ? jm->tables() : nullptr;
}

constexpr const char* kMassageUsage =
    "usage: massage buy K | massage equip KEY POS | massage guest K ROW | massage reserve K | massage serve K STAFF | "
    "massage tap K | massage cancel K | massage speak K";

// The serving commands: a guest of the pool claims, reserves and is served; taps and cancels.
std::string serve_command(MassageManager& room, const engine::ScriptLine& l) {
  const std::string& what = l.args[0];
  if (l.args.size() < 2) return kMassageUsage;
  // The position counts from 0, so "5" is the last table and "6" is refused along with "-1" and
  // "x".
  const auto k = engine::parse_int32(l.args[1]);
  if (!k || *k < 0 || *k >= MassageManager::kTables) return "'" + l.args[1] + "' is not a table position (0 to 5)";
  // Stays empty when there is no third word, which lets guest and serve tell a missing number from
  // a given 0. Only the number's form is checked here; what it may be is left to Claim and Serve.
  std::optional<int> n;
  if (l.args.size() == 3) {
    n = engine::parse_int32(l.args[2]);
    if (!n) return "'" + l.args[2] + "' is not a whole number";
  }
  // A position in range can still have no table, when the room's list is shorter or its slot is
  // empty, so this is tested before a verb uses the pointer.
  Data_MassageTable* t = room.table(*k);
  if (!t) return "no table at position " + l.args[1];
  if (what == "guest" && n) return massage_table_guest::Claim(room, *k, *n);
  if (what == "serve" && n) return massage_table_guest::Serve(room, *k, *n);
  // Refuses a third word for the verbs below: "tap 2 5" stops here with the usage text. "guest 2"
  // has the right count for this test, matches no verb below and gets the same text from the last
  // line.
  if (l.args.size() != 2) return kMassageUsage;
  if (what == "reserve") return massage_table_guest::Reserve(room, *k);
  // Work_Reaction, Cancle_Massage and Speech return nothing, so the empty reply for these verbs
  // says that the call was made, not that the table changed.
  if (what == "tap") {
    t->Work_Reaction();
    return {};
  }
  if (what == "cancel") {
    t->Cancle_Massage();
    return {};
  }
  // Asks this one table to speak, past the room's 10-second roll and its random choice among the
  // serving tables.
  if (what == "speak") {
    t->Speech();
    return {};
  }
  return kMassageUsage;
}

// A buy or equip with the wrong number of words falls through to serve_command, which has no such
// verb: "massage buy 2 3" passes the position and number checks there and ends in the usage text.
std::string cmd_massage(engine::World& w, const engine::ScriptLine& l) {
  auto* room = MassageManager::instance(w);
  if (!room) return "no massage room here (it lives in the main scene)";
  const std::string& what = l.args[0];
  if (what == "buy" && l.args.size() == 2) {
    const auto k = engine::parse_int32(l.args[1]);
    // The range is checked here because MassageTable_Buy returns nothing and only logs a position
    // without a table, which the driver would not see in the reply.
    if (!k || *k < 0 || *k >= MassageManager::kTables) return "'" + l.args[1] + "' is not a table position (0 to 5)";
    room->MassageTable_Buy(*k);
    return {};
  }
  if (what == "equip" && l.args.size() == 3) {
    const auto pos = engine::parse_int32(l.args[2]);
    if (!pos) return "'" + l.args[2] + "' is not a whole number";
    // Takes the same path as a purchase in play, so the equip sound, the save and, once the game
    // is initialised, the camera swipe come with it. The key goes on as typed.
    room->Massage_Object_Equip(l.args[1], *pos);
    return {};
  }
  return serve_command(*room, l);
}

std::string cmd_cheat(engine::World& w, const engine::ScriptLine& l) {
  // The tables are tested before the word is, so without them even an unknown cheat is answered
  // with the message about the tables.
  auto* t = tables_of(w);
  if (!t) return "the saved tables are not loaded";
  if (l.args[0] == "massage-objects") {
    auto* room = MassageManager::instance(w);
    if (!room) return "no massage room here (it lives in the main scene)";
    // The object cheats are handed the live room as well as the saved rows, so each needs its room
    // in the scene; massage-skills works on the saved table alone.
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
    t->skill_massage.GetAll_Skill();
    return {};
  }
  if (l.args[0] == "hair-objects") {
    auto* room = HairManager::instance(w);
    if (!room) return "no hair salon here (it lives in the main scene)";
    t->hair_object.Cheat_GetAll(*room);
    return {};
  }
  return "'" + l.args[0] + "' is not massage-objects, massage-skills, rest-objects or hair-objects";
}

// unbought, free, held (claimed, nothing ordered yet), ordered, reserved or working.
std::string table_state(const Data_MassageTable& t) {
  // The order of the tests decides the answer when several hold: a serving table is "working"
  // whatever icons are still active.
  if (!t.isEnable) return "unbought";
  if (t.isWorking) return "working";
  // A table can be claimed before its Guest pointer is set; isEmpty is then the only sign of it,
  // so it separates "held" from "free".
  if (!t.Guest) return t.isEmpty ? "free" : "held";
  // Tested before the order bubble, so a table that shows both the icon and the bubble counts as
  // "reserved".
  if (t.Reservation_Icon && t.Reservation_Icon->active_self()) return "reserved";
  if (t.Behaviour_Massage && t.Behaviour_Massage->active_self()) return "ordered";
  return "held";
}

// Gives null for a missing object and for one without a sprite renderer. Whether the object is
// active plays no part, so a hidden decoration still reports its sprite.
ojson picture_of(const engine::GameObject* o) {
  if (!o) return nullptr;
  const auto* s = o->get_component<engine::SpriteRenderer>();
  return s ? ojson(s->sprite) : ojson(nullptr);
}

ojson massage_room_section(engine::World& w) {
  ojson d;
  auto* room = MassageManager::instance(w);
  // Written before the early return, so a reader can test this key first; without the room it is
  // the only key in the section.
  d["present"] = room != nullptr;
  if (!room) return d;
  ojson tables = ojson::array();
  for (int k = 0; k < MassageManager::kTables; ++k) {
    const auto* t = room->table(k);
    if (!t) {
      // A missing table keeps its place as null, so an index in this array is still the table
      // position that the commands take.
      tables.push_back(nullptr);
      continue;
    }
    // A label can hold text while its box is hidden, so the bubble's text counts only while the
    // box is active.
    const bool speaking = t->Speech_Box && t->Speech_Box->active_self();
    // The staff number is reported only while a staff member is set, since the number by itself
    // does not show that someone is serving. Likewise the guest state is asked for only when there
    // is a guest.
    tables.push_back({{"id", t->id},
                      {"isEnable", t->isEnable},
                      {"isEmpty", t->isEmpty},
                      {"collider", t->collider_on()},
                      {"mat", t->Mat ? ojson(t->Mat->sprite) : ojson(nullptr)},
                      {"placeholder", t->Placeholder && t->Placeholder->object().active_self()},
                      {"state", table_state(*t)},
                      {"Behaviour_Skill_Id", t->Behaviour_Skill_Id},
                      {"curTime", t->curTime},
                      {"MaxTime", t->MaxTime},
                      {"speed", t->speed},
                      {"isReaction", t->isReaction},
                      {"staff", t->InCharge_Staff ? ojson(t->InCharge_Staff_Num) : ojson(nullptr)},
                      {"timer_fill", t->timer ? ojson(t->timer->fill_amount()) : ojson(nullptr)},
                      {"bubble", speaking && t->Speech_Text ? ojson(t->Speech_Text->text()) : ojson(nullptr)},
                      {"guest_state", t->Guest ? ojson(t->Cur_Guest_State()) : ojson(nullptr)}});
  }
  d["tables"] = tables;
  d["isSpeech"] = room->isSpeech;
  d["SpeechTime"] = room->SpeechTime;
  ojson waiting = ojson::array();
  // Empty entries become null instead of being dropped, so the first element is still the head
  // that the room retries.
  for (const engine::GameObject* g : room->List_Massage_Waiting) waiting.push_back(g ? ojson(g->name()) : ojson(nullptr));
  d["List_Massage_Waiting"] = waiting;
  d["decorations"] = {{"Massage_Counter", picture_of(room->Object_Counter)},
                      {"Massage_Window", picture_of(room->Object_Window)},
                      {"Massage_Frame", picture_of(room->Object_Frame)},
                      {"Massage_Rug", picture_of(room->Object_Rug)},
                      {"Massage_Pond", picture_of(room->Object_Pond)},
                      {"Massage_Prop", picture_of(room->Object_Prop)}};
  d["pond_controller"] = room->pond_controller();
  // Without the saved tables these two keys are left out, not set to null.
  if (auto* t = tables_of(w)) {
    d["Get_MaxApple"] = t->massage_object.Get_MaxApple();
    d["Get_AttendApple"] = t->massage_object.Get_AttendApple();
  }
  return d;
}

// Three answers: null for no button, otherwise whether it can be pressed.
ojson button_state(const engine::Button* b) { return b ? ojson(b->interactable) : ojson(nullptr); }

// The checkout counter: stored apples, its timer, rate and capacity, its marker, collider and place
// on the screen, and the reward popup while it shows.
ojson counter_section(engine::World& w) {
  ojson d;
  auto* room = MassageManager::instance(w);
  // The counter component sits on the room's counter decoration, so no room or no decoration also
  // means no counter.
  auto* counter = room && room->Object_Counter ? room->Object_Counter->get_component<Data_Counter>() : nullptr;
  auto* t = tables_of(w);
  d["present"] = counter != nullptr && t != nullptr;
  if (!counter || !t) return d;
  d["stored"] = t->user_data.UserData.UserData_Counter_Apple;
  d["AppleTime"] = counter->AppleTime;
  d["rate"] = counter->Get_AppleValue();
  d["capacity"] = t->massage_object.Get_MaxApple();
  d["sprite_none"] = counter->sprite_none();
  d["collider"] = counter->collider_on();
  d["screen_point"] = screen_of(w, counter->object());
  // Looks at the whole parent chain, so a marker that is switched on under a hidden parent still
  // reads as null.
  const bool marker = counter->Counter_Apple && counter->Counter_Apple->active_in_hierarchy();
  d["marker"] = marker && counter->Counter_Apple_Value ? ojson(counter->Counter_Apple_Value->text()) : ojson(nullptr);
  auto* popup = UI_Popup_CounterReward::instance(w);
  // The popup object can exist without being on screen, so the popup system is asked as well.
  if (popup && engine::popups(w).is_visible(UI_Popup_CounterReward::kPopup)) {
    d["popup"] = {{"amount", popup->Text_Value ? ojson(popup->Text_Value->text()) : ojson(nullptr)},
                  {"Btn_Reward", button_state(popup->Btn_Reward)},
                  {"Btn_ADReward", button_state(popup->Btn_ADReward)}};
  } else {
    d["popup"] = nullptr;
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
  for (const auto& r : t->skill_massage.List_Skill_Massage) {
    // max_exp is worked out from the row's index and present level, so it changes when the level
    // does, while exp is the stored value.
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
  // Reads the object's own switch and ignores its parents; a null pointer counts as not shown.
  const auto shown = [](const engine::GameObject* o) { return o && o->active_self(); };
  if (auto* board = UI_Popup_Massage_Skill_Open::instance(w))
    d["board"] = {{"skill_notice", shown(board->skill_notice)},
                  {"skill_upgrade", shown(board->skill_upgrade)},
                  {"screen_point", screen_of(w, board->object())}};
  auto* window = UI_Popup_Massage_Skill::instance(w);
  d["window_open"] = window != nullptr && engine::popups(w).is_visible(UI_Popup_Massage_Skill_Open::kPopup);
  // Tests for the window object, not for its being open, so the rows are listed for a closed
  // window too; window_open tells the two apart.
  if (window) {
    ojson win_rows = ojson::array();
    for (const auto* o : window->List_Massage_Skills) {
      const auto* r = o ? o->get_component<UI_Massage_Skill>() : nullptr;
      // Entries without the row component are skipped, so positions here can differ from those in
      // the window's list; rows are best matched by id.
      if (!r) continue;
      // "grey" is read from the icon's tint: a red part of 0.5 gives true, a full 1 gives false,
      // and so does a missing icon.
      win_rows.push_back({{"name", o->name()},
                          {"id", r->id},
                          {"button", r->button && r->button->interactable},
                          {"lock", shown(r->Skill_Lock)},
                          {"new", shown(r->Skill_Notice)},
                          {"upgrade", shown(r->Skill_Upgradeable)},
                          {"grey", r->skill_icon && r->skill_icon->color.r < 1}});
    }
    d["window_rows"] = win_rows;
    d["scroll"] = window->Scroll_Skill && window->Scroll_Skill->scroll_enabled;
    // The test also guards the pointer, as a null arrow counts as not shown. The two numbers are
    // relative to the arrow's parent.
    d["guide_arrow"] = shown(window->GuideArrow) ? ojson::array({window->GuideArrow->transform().local_position.x,
                                                                window->GuideArrow->transform().local_position.y})
                                                 : ojson(nullptr);
  }
  if (auto* info = UI_Popup_Massage_Skill_Info::instance(w); info && engine::popups(w).is_visible(UI_Popup_Massage_Skill_Info::kPopup)) {
    // A label that is hidden, by itself or by a parent, gives null, while a visible label with no
    // text gives an empty string.
    const auto text = [](const engine::Label* l) { return l && l->object().active_in_hierarchy() ? ojson(l->text()) : ojson(nullptr); };
    d["info"] = {{"Id", info->Id},
                 {"learned_view", shown(info->Field_Learned_Info)},
                 {"learning_view", shown(info->Field_Learning_Info)},
                 {"name", text(info->Skill_Name)},
                 {"tip", text(info->Learning_Field_01_Text)},
                 {"time", text(info->Learning_Field_02_Text)},
                 {"price", text(info->Field_Learning_Value)},
                 {"extra", text(info->Learning_Field_03_Text)},
                 {"tip_now", text(info->Learned_Field_01_Text)},
                 {"tip_next", text(info->Learned_Field_02_Value_Text)},
                 {"learned_time", text(info->Learned_Field_03_Text)},
                 {"learned_extra", text(info->Learned_Field_04_Text)},
                 {"exp_fill", info->Field_Price_Info_Exp ? ojson(info->Field_Price_Info_Exp->fill_amount()) : ojson(nullptr)},
                 {"upgrade", shown(info->Upgrade_Btn)},
                 {"non_upgrade", shown(info->NonUpgrade_Btn)}};
  }
  return d;
}

}  // namespace

void register_massage_commands(engine::World& world) {
  auto& c = world.script_commands();
  // The 2 and 3 bound the words after "massage": "tap 3" has two, "serve 3 1" has three.
  // cmd_massage reads its first word without a size test and relies on this minimum.
  c.add("massage",
        "massage buy K | massage equip KEY POS (the massage room's first purchase of table K, or an equip); "
        "massage guest K ROW | reserve K | serve K STAFF | tap K | cancel K | speak K (a free pool guest of guest "
        "row ROW at table K lies down and orders, reserves, is served by massage staff row STAFF; a tap on it; a "
        "cancel; the staff member there speaks)",
        2, 3, cmd_massage);
  c.add("cheat", "cheat massage-objects|massage-skills|rest-objects|hair-objects (owns every massage-room object, learns "
        "every skill, owns every rest-room object, or grants the whole hair salon)", 1, 1,
        cmd_cheat);
  world.dump_sections().add("massage_room", massage_room_section);
  world.dump_sections().add("massage_skills", massage_skills_section);
  world.dump_sections().add("counter", counter_section);
  // The facility shop's commands are registered along with these, so a caller needs this one
  // function for both.
  register_facility_commands(world);
}

}  // namespace pawspa
