/*
 * Puts the ordinary and special guests under the control of script commands and reports their
 * state in four dump sections. register_guest_commands ties handlers and section builders to the
 * world, and each call then looks up the pool, waiting line and managers anew through their
 * instance functions. A handler answers with an empty string when it succeeds and with a message
 * when it does not, so any text returned means the command stopped. The section builders read the
 * same objects and write null, false or an empty list where one is absent, so a dump also works
 * outside the main scene. A guest's "position" in the "guests" section is the number that
 * tap-guest and auto-serve take.
 */
#include "game/guests/guest_commands.h"

#include <algorithm>

#include "engine/storage/json_object.h"
#include "engine/text/text_parse.h"
#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/collection/new_guest_popup.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/core/screen_point.h"
#include "game/core/small_behaviours.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/spacerabbit_commands.h"
#include "game/guests/special_guest_manager.h"
#include "game/guests/ui_special_story.h"
#include "game/guests/waiting_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Where the spawner puts a guest: x drawn between these, at this height.
constexpr double kSpawnXMin = -1.85;
constexpr double kSpawnXMax = -1.55;
constexpr double kSpawnY = 4;

// The work is all done by the boot layer's check. The handler has no failure of its own to report,
// so it always answers with the empty string.
std::string cmd_unlock(engine::World& w, const engine::ScriptLine&) {
  boot_layer(w).Check_Open_Guest();
  return {};
}

// Needs the saved tables, because the collected state is kept there. An id that parses but has no
// row still reaches Get_Guest at the end.
std::string cmd_collect(engine::World& w, const engine::ScriptLine& l) {
  const auto id = engine::parse_int32(l.args[0]);
  if (!id) return "'" + l.args[0] + "' is not a guest kind index";
  auto* jm = JsonManager::instance(w);
  if (!jm || !jm->tables()) return "the saved tables are not loaded";
  // An open kind not yet collected goes the new-guest way (with its detail popup); any other is
  // simply marked collected.
  auto& rows = jm->tables()->guest.List_Guest_Normal;
  // Rows are matched by their index field, not by their place in the list, so the id may be far
  // larger than the row count.
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const Data_Guest& r) { return r.index == *id; });
  // A special kind (Guest_Type 1) is looked up by its sprite number, any other by its index. A
  // true result means the new-guest way has dealt with it and the command ends; a false one falls
  // through to Get_Guest.
  if (row != rows.end() && row->Guest_Type == 1 && GetDictionary_SpecialGuest(w, row->Guest_Sprite_Num)) return {};
  if (row != rows.end() && row->Guest_Type != 1 && GetDictionary_Guest(w, *id)) return {};
  jm->tables()->guest.Get_Guest(*id);
  return {};
}

// Both the pool and the line are checked before the loop, so a missing one changes nothing.
// Running out of guests midway does not undo the ones already sent.
std::string cmd_line(engine::World& w, const engine::ScriptLine& l) {
  const auto n = engine::parse_int32(l.args[0]);
  // The null test comes first because the range tests read the parsed value.
  if (!n || *n < 1 || *n > Pooling_Guest::kOrdinaryGuests) return "'" + l.args[0] + "' is not a count of 1 to 50";
  auto* pool = Pooling_Guest::instance(w);
  auto* line = WaitingManager::instance(w);
  if (!pool || !line) return "no guests here (they live in the main scene)";
  for (int i = 0; i < *n; ++i) {
    auto* guest = pool->GetPooled_Guest();
    // Here i counts the guests already placed. With N at 5 and three guests free, the fourth
    // request fails at i = 3 and the message says that 3 joined the line.
    if (!guest) return "every guest is in play; " + std::to_string(i) + " joined the line";
    guest->object().set_position({w.random().real(kSpawnXMin, kSpawnXMax), kSpawnY, 0});
    guest->object().set_active(true);
    // The guest is placed, active and in the Waiting state before the line receives its object, so
    // Enter_Waiting never sees one half set up.
    guest->GS = Guest_State::Waiting;
    line->Enter_Waiting(guest->object());
  }
  return {};
}

// Does by hand what Cancle_Shop_Exit does when guests are waiting, but without first looking
// whether the line is empty.
std::string cmd_next(engine::World& w, const engine::ScriptLine&) {
  auto* line = WaitingManager::instance(w);
  if (!line) return "no waiting line here (it lives in the main scene)";
  line->Next_Guest();
  return {};
}

// The special guests by the names of their pool fields, with the number of their kind's row.
struct SpecialName {
  // Must be spelt exactly as in special_by_field, or the lookup gives null and the member drops
  // out of the dump.
  const char* name;
  // Compared with Guest_Sprite_Num among the rows of Guest_Type 1; it is not a row index.
  int sprite;
};
// SpaceShip and SpaceRabbit share number 10, so both names resolve to the same guest row while
// staying two separate pool objects.
constexpr SpecialName kSpecialNames[] = {{"HumanBird", 5},   {"EmperorNyang", 1}, {"Hotdog", 9},    {"Giraffe", 2},
                                         {"SpaceShip", 10},  {"SpaceRabbit", 10}, {"Polibear", 12}, {"Cricket", 15}};

// Null has two meanings here: an unknown name, or a known one whose pool field is empty.
// cmd_spawn_special checks the name against kSpecialNames first so that it can tell them apart.
Guest_Special* special_by_field(Pooling_Guest& pool, std::string_view name) {
  const std::string_view fields[] = {"HumanBird", "EmperorNyang", "Hotdog", "Giraffe",
                                     "SpaceShip", "SpaceRabbit",  "Polibear", "Cricket"};
  // This array runs parallel to fields, and position i must mean the same guest in both. A new
  // special guest needs an entry in each, in the same place, and one in kSpecialNames.
  Guest_Special* objects[] = {pool.Special_Guest_HumanBird, pool.Special_Guest_EmperorNyang, pool.Special_Guest_Hotdog,
                              pool.Special_Guest_Giraffe,   pool.Special_Guest_SpaceShip,    pool.Special_Guest_SpaceRabbit,
                              pool.Special_Guest_Polibear,  pool.Special_Guest_Cricket};
  for (std::size_t i = 0; i < std::size(fields); ++i)
    if (fields[i] == name) return objects[i];
  return nullptr;
}

// As the developer menu does: the guest's last special row by number, placed, shown and invited,
// whatever the count of special guests in the room.
std::string cmd_spawn_special(engine::World& w, const engine::ScriptLine& l) {
  auto* pool = Pooling_Guest::instance(w);
  if (!pool) return "no guests here (they live in the main scene)";
  const SpecialName* known = nullptr;
  // "ufo" is the space rabbit's visit: its UFO.
  const std::string name = l.args[0] == "ufo" ? "SpaceShip" : l.args[0];
  // The name must match in full and in case. "ufo" has already become SpaceShip here, while the
  // messages go on quoting what was typed.
  for (const auto& n : kSpecialNames)
    if (name == n.name) known = &n;
  if (!known) return "no special guest " + l.args[0] + " (HumanBird, EmperorNyang, Hotdog, Giraffe, SpaceShip or ufo, SpaceRabbit, Polibear, Cricket)";
  Guest_Special* guest = special_by_field(*pool, known->name);
  if (!guest) return "the pool has no " + l.args[0];
  // A guest already in play is refused, so its place and its row are not overwritten in the middle
  // of a visit.
  if (guest->object().active_self()) return l.args[0] + " is already here";
  const Data_Guest* row = nullptr;
  // There is no break, so a later match replaces an earlier one: if two special rows carry number
  // 5, HumanBird gets the second.
  for (const auto& r : boot_layer(w).List_Guest_Normal())
    if (r.Guest_Type == 1 && r.Guest_Sprite_Num == known->sprite) row = &r;
  if (!row) return "no special row with number " + std::to_string(known->sprite);
  // Wrapped in a string_view so that the characters are compared and not the two pointers.
  const bool ship = std::string_view(known->name) == "SpaceShip";
  // The ship starts in the middle at x 0 and height 10. The others start at a random x in the
  // spawner's range, at 3.5, a little below kSpawnY.
  guest->object().set_position(ship ? engine::Vec3{0, 10, 0} : engine::Vec3{w.random().real(kSpawnXMin, kSpawnXMax), 3.5, 0});
  guest->object().set_active(true);
  // The row is attached before the invitation, so Invite_Special_Guest already finds the guest's
  // kind in data_special.
  guest->data_special = GuestRowRef(w, *row);
  guest->Invite_Special_Guest();
  return {};
}

std::string cmd_story(engine::World& w, const engine::ScriptLine& l) {
  auto* manager = SpecialGuestManager::instance(w);
  // Each link may be null, and a null anywhere leaves story null. A story that is not null
  // therefore proves that manager and its canvas exist, which the next test relies on.
  auto* story = manager && manager->SpecialStory_Canvas ? manager->SpecialStory_Canvas->get_component<UI_Special_Story>() : nullptr;
  if (!story || !manager->SpecialStory_Canvas->active_self()) return "no story is shown";
  if (l.args[0] == "next") story->Next_Story();
  else if (l.args[0] == "skip") story->Story_Skip();
  else return "story takes next or skip, not " + l.args[0];
  return {};
}

// A table's position in the massage room, or null.
ojson table_number(engine::World& w, const Data_MassageTable* table) {
  // The result counts from 0 and matches the object's address, so it is the place in List_Massage
  // and not the table's own id. Without a table or a room, or for a table not in the list, it is
  // JSON null.
  auto* room = MassageManager::instance(w);
  if (!table || !room) return nullptr;
  for (std::size_t k = 0; k < room->List_Massage.size(); ++k)
    if (room->List_Massage[k] == &table->object()) return k;
  return nullptr;
}

// Shared by the giraffe and the hotdog, which are both tap-chased. A missing bar gives null, to
// keep it apart from a bar that stands at 0.
void add_chase(const Special_Guest_Pest& pest, ojson& e) {
  e["Tap_Count"] = pest.Tap_Count;
  e["bar"] = pest.Tap_Bar ? ojson(pest.Tap_Bar->fill_amount()) : ojson(nullptr);
  e["bar_shown"] = pest.Tap_Canvas && pest.Tap_Canvas->active_self();
}

// What each built member adds: its chase, bites, targets, active time and hire.
void add_member_state(engine::World& w, Guest_Special& g, ojson& e) {
  // The first cast that fits decides which keys are added. A member that fits none of the four
  // adds nothing, so a reader must not expect these keys on every entry.
  if (auto* giraffe = dynamic_cast<Guest_Special_Giraffe*>(&g)) {
    add_chase(*giraffe, e);
    e["isAction"] = giraffe->isAction;
    e["table"] = table_number(w, giraffe->Target_Table);
    e["asleep"] = giraffe->SleepEffect && giraffe->SleepEffect->active_self();
  } else if (auto* hotdog = dynamic_cast<Guest_Special_Hotdog*>(&g)) {
    add_chase(*hotdog, e);
    e["isActive"] = hotdog->isActive;
    e["isAction"] = hotdog->isAction;
    e["attack_count"] = hotdog->attack_count;
    e["biting"] = hotdog->Attack.active();
    e["target"] = table_number(w, hotdog->target_table);
    e["searchTime"] = hotdog->searchTime;
  } else if (auto* bear = dynamic_cast<Guest_Special_Polibear*>(&g)) {
    e["isActive"] = bear->isActive;
    e["striking"] = bear->striking();
    e["target"] = table_number(w, bear->target_table);
  } else if (auto* emperor = dynamic_cast<Guest_Special_EmperorNyang*>(&g)) {
    e["isActive"] = emperor->isActive;
    e["ActiveTime"] = emperor->ActiveTime;
    // The countdown text is reported only while its canvas is showing; a hidden one gives null, so
    // old text is not taken for a running count.
    const bool counting = emperor->TextCanvas && emperor->TextCanvas->active_self();
    e["countdown"] = counting && emperor->Countdown ? ojson(emperor->Countdown->text()) : ojson(nullptr);
  }
}

// The night look: the game manager's flag, the overlay and the cricket's spotlight.
ojson night_look(engine::World& w) {
  // Every key is written even without a manager: the flags then read false and the alpha null.
  ojson d;
  auto* gm = GameManager::instance(w);
  d["isNight"] = gm && gm->isNight;
  d["overlay"] = gm && gm->NightObject && gm->NightObject->active_self();
  d["background_alpha"] = gm && gm->NightBackground ? ojson(gm->NightBackground->alpha()) : ojson(nullptr);
  auto* night = NightManager::instance(w);
  d["spotlight"] = night && night->Special_Guest_Spotlight && night->Special_Guest_Spotlight->active_self();
  return d;
}

ojson specials_section(engine::World& w) {
  ojson d;
  auto* pool = Pooling_Guest::instance(w);
  ojson members = ojson::array();
  if (pool) {
    for (const auto& n : kSpecialNames) {
      Guest_Special* g = special_by_field(*pool, n.name);
      // A special guest whose pool field is empty is left out altogether, so members can be
      // shorter than kSpecialNames.
      if (!g) continue;
      ojson e;
      e["name"] = n.name;
      e["on"] = g->object().active_self();
      e["at"] = {g->object().position().x, g->object().position().y};
      // Null until a row is attached, as cmd_spawn_special does before it invites.
      e["kind"] = g->data_special.held() ? ojson(g->data_special.index()) : ojson(nullptr);
      // The walking state exists only on guests built on Special_Guest_Pattern. The rest get the
      // mark stand_in in its place.
      if (auto* walker = dynamic_cast<Special_Guest_Pattern*>(g)) {
        e["in_room"] = walker->in_room();
        e["tap_area"] = walker->tap_area_on();
        e["hint"] = walker->Point && walker->Point->active_self();
        // A negative x scale flips the sprite, so the sign alone tells whether it is mirrored.
        e["mirrored"] = walker->sprite && walker->sprite->object().transform().local_scale.x < 0;
        e["layer"] = walker->sprite ? walker->sprite->sorting_layer : std::string();
        e["order"] = walker->sprite ? walker->sprite->sorting_order : 0;
        add_member_state(w, *g, e);
      } else {
        e["stand_in"] = true;
      }
      members.push_back(std::move(e));
    }
  }
  d["members"] = std::move(members);
  // Without the game manager these two keys are missing, not null; the special guest manager's
  // keys below behave the same way.
  if (auto* gm = GameManager::instance(w)) {
    d["SpecialGuest_Count"] = gm->SpecialGuest_Count;
    d["HumanbirdCoolTime"] = gm->HumanbirdCoolTime;
  }
  if (auto* m = SpecialGuestManager::instance(w)) {
    d["isSpecial_Promote"] = m->isSpecial_Promote;
    d["promoteTime"] = m->promoteTime;
    d["inviteTime"] = m->inviteTime;
    d["isSpecial_Polibear"] = m->isSpecial_Polibear;
    d["polibearTime"] = m->polibearTime;
    const auto* partner = m->Humanbird_Partner;
    d["partner_on"] = partner && partner->active_self();
    d["partner_at"] = partner ? ojson({partner->position().x, partner->position().y}) : ojson(nullptr);
  }
  d["night"] = night_look(w);
  return d;
}

ojson story_section(engine::World& w) {
  ojson d;
  auto* m = SpecialGuestManager::instance(w);
  auto* story = m && m->SpecialStory_Canvas ? m->SpecialStory_Canvas->get_component<UI_Special_Story>() : nullptr;
  d["shown"] = story && m->SpecialStory_Canvas->active_self();
  // With no story window the section holds just "shown": false. A window that exists but is hidden
  // still reports its list, page and texts.
  if (!story) return d;
  d["list"] = story->shown_list();
  d["page"] = story->Story_num;
  if (story->Story_NPC) {
    const auto& t = story->Story_NPC->object().transform();
    d["portrait"] = story->Story_NPC->sprite;
    // Two numbers: the portrait's local x position, then its x scale, whose sign shows which way
    // it faces.
    d["placement"] = {t.local_position.x, t.local_scale.x};
  }
  d["name"] = story->Story_Name ? story->Story_Name->text() : std::string();
  d["line"] = story->Story_Message ? story->Story_Message->text() : std::string();
  return d;
}

// Gives either a guest in play with error untouched, or null with error filled in, so callers need
// to test only the pointer. The number counts from 0 in List_Guest.
Guest_BehaviourTree* pool_guest(engine::World& w, const std::string& arg, std::string& error) {
  const auto n = engine::parse_int32(arg);
  auto* pool = Pooling_Guest::instance(w);
  // The order of this chain matters: the pool is proved first, then the number, then the range,
  // and only then is the list indexed. With 50 guests "49" can pass, while "50" and "-1" are
  // refused.
  if (!pool) error = "no guests here (they live in the main scene)";
  else if (!n || *n < 0 || static_cast<std::size_t>(*n) >= pool->List_Guest.size())
    error = "'" + arg + "' is not a guest of the pool (0 to " + std::to_string(pool->List_Guest.size()) + " - 1)";
  else if (!pool->List_Guest[static_cast<std::size_t>(*n)]->object().active_self()) error = "guest " + arg + " is not in play";
  else return pool->List_Guest[static_cast<std::size_t>(*n)];
  return nullptr;
}

std::string cmd_spawn_guest(engine::World& w, const engine::ScriptLine& l) {
  // Without an argument the type stays 0. Text that is not a number empties the optional, and the
  // message can then quote args[0] because only a given argument can cause that.
  std::optional<std::int32_t> promote = 0;
  if (!l.args.empty()) promote = engine::parse_int32(l.args[0]);
  if (!promote) return "'" + l.args[0] + "' is not a promote type (0 or 2)";
  auto* gm = GameManager::instance(w);
  if (!gm) return "no game manager here (it lives in the main scene)";
  gm->Spawn_Guest(*promote);
  return {};
}

std::string cmd_spawn_tutorial_guest(engine::World& w, const engine::ScriptLine&) {
  auto* gm = GameManager::instance(w);
  if (!gm) return "no game manager here (it lives in the main scene)";
  gm->Spawn_Guest_Tutorial();
  return {};
}

// A press and release at a world object's place on the screen, through the driver's tap.
std::string tap_world_object(engine::World& w, engine::GameObject& o) {
  // Builds the same line a script would write and runs it through the world's command table, so
  // the tap takes the driver's normal input route. Whatever message "tap" returns is passed on
  // unchanged.
  engine::ScriptLine tap;
  tap.command = "tap";
  tap.args = {o.path()};
  return w.script_commands().run(w, tap);
}

// N taps (default 1) at a special guest's place on the screen, as the player makes them.
std::string cmd_tap_special(engine::World& w, const engine::ScriptLine& l) {
  auto* pool = Pooling_Guest::instance(w);
  if (!pool) return "no guests here (they live in the main scene)";
  // Takes the pool field names as they are; the "ufo" alias of spawn-special is not translated
  // here.
  Guest_Special* guest = special_by_field(*pool, l.args[0]);
  if (!guest) return "no special guest " + l.args[0];
  if (!guest->object().active_self()) return l.args[0] + " is not here";
  std::optional<std::int32_t> n = 1;
  if (l.args.size() > 1) n = engine::parse_int32(l.args[1]);
  // The message may read args[1] because the default of 1 passes the test, so a failure can only
  // come from a second argument that was given.
  if (!n || *n < 1 || *n > 100) return "'" + l.args[1] + "' is not a count of 1 to 100";
  for (int i = 0; i < *n; ++i) {
    // Stops at the first tap that fails, and the earlier taps stay done.
    if (auto error = tap_world_object(w, guest->object()); !error.empty()) return error;
  }
  return {};
}

std::string cmd_tap_object(engine::World& w, const engine::ScriptLine& l) {
  auto* o = w.find_object(l.args[0]);
  if (!o) return "no world object at '" + l.args[0] + "'";
  // Canvas objects carry a RectTransform and are turned away, because this command is meant for
  // things standing in the world.
  if (o->get_component<engine::RectTransform>()) return "'" + l.args[0] + "' is on a canvas (use tap)";
  return tap_world_object(w, *o);
}

std::string cmd_tap_guest(engine::World& w, const engine::ScriptLine& l) {
  std::string error;
  auto* g = pool_guest(w, l.args[0], error);
  return g ? tap_world_object(w, g->object()) : error;
}

std::string cmd_auto_serve(engine::World& w, const engine::ScriptLine& l) {
  std::string error;
  auto* g = pool_guest(w, l.args[0], error);
  if (!g) return error;
  // The guest must be in play, which pool_guest has checked; its state and seat are not looked at
  // here.
  g->ReceiveService_Auto();
  return {};
}

// Every ordinary guest in play leaves at once: its seat frees, it leaves every line, and it is
// back in the pool (no payment, no angry walk out).
std::string cmd_guests_leave(engine::World& w, const engine::ScriptLine&) {
  auto* pool = Pooling_Guest::instance(w);
  if (!pool) return "no guests here (they live in the main scene)";
  auto* line = WaitingManager::instance(w);
  for (auto* g : pool->List_Guest) {
    if (!g->object().active_self()) continue;
    // The seat is freed only if it still names this guest. Target_Table can point to a table that
    // has since gone to someone else, and clearing that would throw out the wrong guest.
    if (g->Target_Table && g->Target_Table->Guest == &g->object()) {
      // Guest and isEmpty describe the same fact and are changed together, here and for the chair
      // below.
      g->Target_Table->Guest = nullptr;
      g->Target_Table->isEmpty = true;
      for (auto* o : {g->Target_Table->Behaviour_Massage, g->Target_Table->Reservation_Icon})
        if (o) o->set_active(false);
    }
    if (g->Target_Chair && g->Target_Chair->Guest == &g->object()) {
      g->Target_Chair->Guest = nullptr;
      g->Target_Chair->isEmpty = true;
    }
    // Called whatever the guest's state is, so a guest reserved for either room leaves no entry
    // behind.
    g->Remove_Massage_Waiting();
    g->Remove_Hair_Waiting();
    // Taken out of the line before Exit_Guest switches the object off, so that the line does not
    // keep a guest who is no longer in play.
    if (line) std::erase(line->List_Waiting, &g->object());
    // Goes straight to the last step of a departure, skipping the routines that pay and walk out.
    g->Exit_Guest();
  }
  return {};
}

// Null entries are kept as JSON null, so a name's place in the output is its place in the line.
ojson names_of(const std::vector<engine::GameObject*>& line) {
  ojson out = ojson::array();
  for (auto* o : line) out.push_back(o ? ojson(o->name()) : ojson(nullptr));
  return out;
}

ojson reservations_section(engine::World& w) {
  ojson d;
  auto* room = MassageManager::instance(w);
  auto* salon = HairManager::instance(w);
  d["massage"] = room ? names_of(room->List_Massage_Waiting) : ojson::array();
  d["hair"] = salon ? names_of(salon->List_Hair_Waiting) : ojson::array();
  return d;
}

// Reads a missing object as hidden, so optional marks need no test of their own.
bool shown(const engine::GameObject* o) { return o && o->active_self(); }

// Where a guest sits (or is headed): "table K", "chair K" or none.
ojson seat_of(const Guest_BehaviourTree& g) {
  // The flag and the pointer must both be set. Table_Num serves both kinds of seat, so the word in
  // front of it tells which room is meant.
  if (g.isMassage && g.Target_Table) return "table " + std::to_string(g.Table_Num);
  if (g.isHair && g.Target_Chair) return "chair " + std::to_string(g.Table_Num);
  return nullptr;
}

// How the guest's body shows: "lying" on its table, "sitting" in its chair, "walking" or "standing".
const char* pose_of(const Guest_BehaviourTree& g) {
  const auto* a = g.guest_anim ? g.guest_anim->get_component<engine::Animator>() : nullptr;
  if (!a) return "standing";
  // The order gives lying and sitting priority over walking: a guest with both "Massage" and
  // "Walk" set reads as lying.
  if (a->get_bool("Massage")) return "lying";
  if (a->get_bool("Hair")) return "sitting";
  return a->get_bool("Walk") ? "walking" : "standing";
}

ojson guests_section(engine::World& w) {
  // Seven is the number of keys this section writes. The 19 and 7 for the entries below match
  // their keys in the same way, so change the number when a key is added.
  ojson d = engine::json_object(7);
  ojson opened = ojson::array(), collected = ojson::array();
  for (const auto& row : boot_layer(w).List_Guest_Normal()) {
    if (row.Guest_Open == 1) opened.push_back(row.index);
    if (row.Guest_Get == 1) collected.push_back(row.index);
  }
  d["opened"] = std::move(opened);
  d["collected"] = std::move(collected);
  auto* pool = Pooling_Guest::instance(w);
  ojson list = ojson::array();
  if (pool) {
    for (std::size_t i = 0; i < pool->List_Guest.size(); ++i) {
      const auto* g = pool->List_Guest[i];
      const auto at = g->object().position();
      ojson e = engine::json_object(19);
      // This is the number that tap-guest and auto-serve expect.
      e["position"] = i;
      e["on"] = g->object().active_self();
      e["GS"] = static_cast<int>(g->GS);
      e["kind"] = g->data_Guest.held() ? ojson(g->data_Guest.index()) : ojson(nullptr);
      e["at"] = {at.x, at.y};
      e["screen"] = screen_point(w, at);
      e["pose"] = pose_of(*g);
      e["auto_Delay"] = g->auto_Delay;
      e["seat"] = seat_of(*g);
      e["staff"] = g->InCharge_Staff_Num;
      e["tap"] = g->tap_area_on();
      e["walk"] = g->walk.empty() ? ojson(nullptr) : ojson(g->walk);
      e["sorting"] = g->guest_sprite ? ojson({g->guest_sprite->sorting_layer, g->guest_sprite->sorting_order}) : ojson(nullptr);
      e["Guest_Size"] = g->Guest_Size;
      e["promote_type"] = g->promote_type;
      e["look"] = g->look;
      e["marker"] = shown(g->promote_Luna);
      e["angry"] = shown(g->Angry);
      e["light"] = shown(g->m_Light);
      list.push_back(std::move(e));
    }
  }
  d["pool"] = std::move(list);
  d["specials_on"] = ojson::array();
  if (pool)
    for (auto* s : pool->specials())
      if (s->object().active_self()) d["specials_on"].push_back(s->kind());
  auto* line = WaitingManager::instance(w);
  ojson entries = ojson::array();
  if (line) {
    for (auto* o : line->List_Waiting) {
      ojson e = engine::json_object(7);
      // Something in the line may lack the guest component; its pose and order are then null while
      // its place is still reported.
      const auto* record = o->get_component<Guest_BehaviourTree>();
      e["name"] = o->name();
      e["x"] = o->position().x;
      e["y"] = o->position().y;
      e["screen"] = screen_point(w, o->position());
      e["pose"] = record ? ojson(pose_of(*record)) : ojson(nullptr);
      e["distance"] = line->distance_of({o->position().x, o->position().y});
      e["order"] = record && record->guest_sprite ? ojson(record->guest_sprite->sorting_order) : ojson(nullptr);
      entries.push_back(std::move(e));
    }
  }
  d["line"] = std::move(entries);
  d["waitingTime"] = line ? line->waitingTime : 0.0;
  // With no waiting line the order is -1 and the time 0, beside an empty "line" list.
  d["next_order"] = line ? line->index : -1;
  return d;
}

}  // namespace

void register_guest_commands(engine::World& world) {
  world.dump_sections().add("guests", guests_section);
  world.dump_sections().add("specials", specials_section);
  world.dump_sections().add("story", story_section);
  world.dump_sections().add("reservations", reservations_section);
  auto& c = world.script_commands();
  // The two numbers before each handler are the fewest and the most arguments it takes. Handlers
  // with a minimum of 1 read args[0] without a check, so lowering that number means adding one.
  c.add("guest-unlock", "guest-unlock (opens every guest kind whose conditions are met)", 0, 0, cmd_unlock);
  c.add("guest-collect", "guest-collect ID (collects guest kind ID in the book)", 1, 1, cmd_collect);
  c.add("guest-line", "guest-line N (sends N free guests into the waiting line)", 1, 1, cmd_line);
  c.add("spawn-special", "spawn-special NAME (places and invites a special guest as the developer menu does)", 1, 1,
        cmd_spawn_special);
  c.add("story", "story next|skip (the story window's buttons)", 1, 1, cmd_story);
  c.add("tap-special", "tap-special NAME [N] (N taps at a special guest's place on the screen)", 1, 2, cmd_tap_special);
  c.add("spawn-guest", "spawn-guest [PROMOTE] (an ordinary guest walks in; PROMOTE 2 as brought by the promoter)", 0, 1,
        cmd_spawn_guest);
  c.add("spawn-tutorial-guest", "spawn-tutorial-guest (the tutorial's guest walks in)", 0, 0, cmd_spawn_tutorial_guest);
  c.add("tap-object", "tap-object PATH (press and release at a world object's place on the screen)", 1, 1, cmd_tap_object);
  c.add("tap-guest", "tap-guest N (press and release on guest N of the pool)", 1, 1, cmd_tap_guest);
  c.add("auto-serve", "auto-serve N (the service business staff reaches guest N of the pool)", 1, 1, cmd_auto_serve);
  c.add("guests-leave", "guests-leave (every ordinary guest in play leaves at once; its seat frees)", 0, 0,
        cmd_guests_leave);
  // Adds further commands to the same world from their own source, so their names must not clash
  // with the ones here.
  register_spacerabbit_commands(world);
  c.add("line-next", "line-next (a seat freed: the head of the waiting line looks for one)", 0, 0, cmd_next);
}

}  // namespace pawspa
