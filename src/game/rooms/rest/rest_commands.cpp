/*
 * Lets a script drive the rest room and read its state back. register_rest_commands hands over two
 * functions: cmd_rest parses one line and calls RestManager or a single cushion, and
 * rest_room_section builds a JSON view of the room. Both look the manager up on each call, so they
 * still answer when there is no rest room. cmd_rest returns an empty string once a request has
 * been passed on, and a message when the line cannot be used.
 */
#include "game/rooms/rest/rest_commands.h"

#include "engine/storage/json_object.h"
#include "engine/text/text_parse.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/rest/data_rest_pc.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

constexpr const char* kComputer = "Computer";  // under the rest room

const char* const kUsage =
    "usage: rest seat K massage|hair ROW | rest instant K | rest buy K | rest speech K | rest equip KEY POS";

// Returns the error text, or an empty string on success; k is written only on success. "3" gives k
// = 3, while "4", "-1" and "x" are refused.
std::string cushion_arg(const std::string& text, int& k) {
  const auto v = engine::parse_int32(text);
  if (!v || *v < 0 || *v >= RestManager::kCushions) return "'" + text + "' is not a cushion position (0 to 3)";
  k = *v;
  return {};
}

std::string cmd_rest(engine::World& w, const engine::ScriptLine& l) {
  auto* room = RestManager::instance(w);
  if (!room) return "no rest room here (it lives in the main scene)";
  const std::string& what = l.args[0];
  if (what == "equip" && l.args.size() == 3) {
    const auto pos = engine::parse_int32(l.args[2]);
    if (!pos) return "'" + l.args[2] + "' is not a whole number";
    // KEY goes on unchecked: a name that is no category still plays the equip sound but matches
    // nothing in show_variant.
    room->Restroom_Object_Equip(l.args[1], *pos);
    return {};
  }
  const bool seat = what == "seat" && l.args.size() == 4;
  // Settles the word and the argument count together, so the code below can read args[1], and for
  // seat also args[2] and args[3], without further size checks.
  if (!seat && !((what == "instant" || what == "buy" || what == "speech") && l.args.size() == 2)) return kUsage;
  int k = 0;
  if (auto e = cushion_arg(l.args[1], k); !e.empty()) return e;
  auto* c = room->cushion(k);
  if (!c) return "the rest room has no cushion " + l.args[1];
  if (what == "buy") {
    // As the shop's first purchase: the category's first variant owned (when none is), saved.
    auto* jm = JsonManager::instance(w);
    if (auto* t = jm ? jm->tables() : nullptr) {
      // The same k picks the list and the name, so the first four entries of kLists must be the
      // cushion categories in order: k = 2 uses kLists[2] and "Cushion_03".
      auto& list = t->rest_object.*Json_Rest_Object::kLists[static_cast<std::size_t>(k)];
      // A cushion with any owned variant keeps its rows as they are, so repeating the command
      // marks and saves nothing more.
      if (room->Check_Get_Cushion("Cushion_0" + std::to_string(k + 1)) == 0 && !list.empty()) {
        list.front().Restroom_get = 1;
        t->rest_object.Save_Json_RestroomObject();
      }
    }
    // Called even when no row was marked, for example when the variant was already owned.
    room->Restroom_Cushion_Buy(k);
    return {};
  }
  if (what == "instant") {
    c->Rest_Decrease();
    return {};
  }
  if (what == "speech") {
    if (c->isEmpty) return "nobody rests on cushion " + l.args[1];
    c->TimeSync();  // the bubble learns who rests, as the cushion step tells it
    c->OnSpeech();  // as a speech roll that hits
    return {};
  }
  // What remains is seat. Both the row number and the staff kind are checked before the cushion is
  // asked to do anything.
  const auto row = engine::parse_int32(l.args[3]);
  if (!row) return "'" + l.args[3] + "' is not a staff row";
  if (l.args[2] != "massage" && l.args[2] != "hair") return "'" + l.args[2] + "' is not massage or hair";
  // A refusal (a taken or unbought cushion, a busy staff member) is the game's own: logged.
  if (l.args[2] == "massage") c->Rest_Staff_Massage(*row);
  else c->Rest_Staff_Hair(*row);
  return {};
}

// Gives null both for a missing object and for one without a SpriteRenderer, so a dump cannot tell
// the two apart.
ojson picture_of(const engine::GameObject* o) {
  if (!o) return nullptr;
  const auto* s = o->get_component<engine::SpriteRenderer>();
  return s ? ojson(s->sprite) : ojson(nullptr);
}

// Cushion_staff is an index into the list that Cushion_position selects: 0 for massage, 1 for
// hair. An index past the end, or another position, gives null.
ojson staff_of(const SavedTables& t, const Data_Cushion& r) {
  // For -1 the cast yields a huge number, but the next line returns before k is used.
  const auto k = static_cast<std::size_t>(r.Cushion_staff);
  if (r.Cushion_staff < 0) return nullptr;
  if (r.Cushion_position == 0 && k < t.staff_massage.List_Massage_Staff.size()) {
    const auto& s = t.staff_massage.List_Massage_Staff[k];
    return {{"work", s.Staff_Massage_work}, {"tired", s.Staff_Massage_tired}, {"time", s.Staff_Massage_time},
            {"hp", s.Staff_Massage_hp}};
  }
  if (r.Cushion_position == 1 && k < t.staff_hair.List_Staff_Hair.size()) {
    const auto& s = t.staff_hair.List_Staff_Hair[k];
    return {{"work", s.Staff_Hair_work}, {"tired", s.Staff_Hair_tired}, {"time", s.Staff_Hair_time},
            {"hp", s.Staff_Hair_hp}};
  }
  return nullptr;
}

ojson rest_room_section(engine::World& w) {
  ojson d = engine::json_object(8);
  auto* room = RestManager::instance(w);
  // Written before the early return, so a dump without a rest room still says so.
  d["present"] = room != nullptr;
  if (!room) return d;
  auto* jm = JsonManager::instance(w);
  const SavedTables* t = jm ? jm->tables() : nullptr;
  ojson cushions = ojson::array();
  for (int k = 0; k < RestManager::kCushions; ++k) {
    const auto* c = room->cushion(k);
    if (!c) {
      // A null entry holds the place, so the array position stays equal to the cushion number.
      cushions.push_back(nullptr);
      continue;
    }
    ojson e = {{"id", c->id},
               {"index", c->index},
               {"isEnable", c->isEnable},
               {"isEmpty", c->isEmpty},
               {"cushion", c->Cushion ? ojson(c->Cushion->sprite) : ojson(nullptr)},
               {"placeholder", c->Placeholder && c->Placeholder->active_self()},
               {"staff_shown", c->staff && c->staff->active_self()},
               {"staff_picture", picture_of(c->staff)},
               {"Staff_Id", c->Staff_Id},
               {"Staff_Type", c->Staff_Type},
               {"countdown_shown", c->TimeStamp && c->TimeStamp->active_self()},
               {"countdown", c->TimeText ? ojson(c->TimeText->text()) : ojson(nullptr)},
               {"speech_shown", c->Speech && c->Speech->active_self()},
               {"guide_arrow", c->GuideArrow && c->GuideArrow->active_self()},
               {"speechTime", room->speechTime[static_cast<std::size_t>(k)]}};
    // Without a saved row the keys "row" and "staff" are left out, whereas a row without staff
    // gives "staff" as null.
    if (const Data_Cushion* r = c->row()) {
      e["row"] = {{"index", r->index},
                  {"Cushion_using", r->Cushion_using},
                  {"Cushion_time", r->Cushion_time},
                  {"Cushion_staff", r->Cushion_staff},
                  {"Cushion_position", r->Cushion_position}};
      e["staff"] = t ? staff_of(*t, *r) : ojson(nullptr);
    }
    cushions.push_back(e);
  }
  d["cushions"] = cushions;
  d["decorations"] = {{"Restroom_Bookcase", picture_of(room->Object_Bookcase)},
                      {"Restroom_Snackbar", picture_of(room->Object_Snackbar)},
                      {"Restroom_Rug", picture_of(room->Object_Restroom_Rug)},
                      {"Restroom_FaceRug", picture_of(room->Object_Restroom_FaceRug)}};
  d["GetAble_Cushion"] = room->GetAble_Cushion();
  d["speech_rate"] = room->speech_rate;
  // The key is absent, not false, when the tables are not available.
  if (t) d["Check_GuideRest"] = t->rest_cushion.Check_GuideRest();
  // Searched from the manager's own object; if the object or its component is missing, both
  // counters are dumped as null.
  const auto* computer_object = room->object().find(kComputer);
  const auto* computer = computer_object ? computer_object->get_component<Data_Rest_PC>() : nullptr;
  d["Count_Pc"] = computer ? ojson(computer->Count_Pc) : ojson(nullptr);
  d["Count_Time"] = computer ? ojson(computer->Count_Time) : ojson(nullptr);
  return d;
}

}  // namespace

void register_rest_commands(engine::World& world) {
  // The 2 and the 4 fit the shortest form, "buy K", and the longest, "seat K massage ROW".
  // cmd_rest reads args[0] without a size check and relies on at least one argument.
  world.script_commands().add("rest",
                              "rest seat K massage|hair ROW | rest instant K | rest buy K | rest speech K | rest equip KEY POS "
                              "(the rest room: seat a staff row on cushion K, its instant rest, its first purchase, "
                              "its speech bubble, an equip)",
                              2, 4, cmd_rest);
  world.dump_sections().add("rest_room", rest_room_section);
}

}  // namespace pawspa
