/*
 * Gives scripts control over guest arrivals, boost mode, promotion and night, and dumps the state
 * these change. The commands call the game manager's or guests' own methods, so the usual game
 * code runs, and where a draw is fixed it is cleared again straight after the call. Each command
 * reports success as an empty string and a failure as a message. The dump section only reads, and
 * shows the effect of the commands issued before it.
 */
#include "game/guests/spawning_script.h"

#include <algorithm>
#include <cctype>

#include "engine/storage/json_object.h"
#include "engine/text/text_parse.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/progression/ui_promote_guide.h"

namespace pawspa {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Reads the object's own switch, not its parents', and counts a missing object as not shown.
bool shown(const engine::GameObject* o) { return o && o->active_self(); }

nlohmann::ordered_json record_json(const SpawnRecord& r) {
  nlohmann::ordered_json d = engine::json_object(6);
  d["source"] = r.source;
  d["draw"] = r.draw;
  d["branch"] = r.branch;
  d["guest"] = r.guest;
  d["promote_type"] = r.promote_type;
  // Only x and y are written, as a two-element array.
  d["place"] = {r.place.x, r.place.y};
  return d;
}

nlohmann::ordered_json spawning_section(engine::World& w) {
  // The 20 equals the number of top-level keys written when the game manager exists.
  nlohmann::ordered_json d = engine::json_object(20);
  auto* gm = GameManager::instance(w);
  d["present"] = gm != nullptr;
  // Without a game manager the section holds just "present": false, so a reader should test that
  // key before any other.
  if (!gm) return d;
  const auto& log = gm->spawn_log();
  d["records_total"] = log.total();
  d["arrivals"] = log.arrivals();
  auto records = nlohmann::ordered_json::array();
  for (const auto& r : log.records()) records.push_back(record_json(r));
  d["records"] = std::move(records);
  d["SpecialGuest_Count"] = gm->SpecialGuest_Count;
  d["HumanbirdCoolTime"] = gm->HumanbirdCoolTime;
  d["BoostCoolTime"] = gm->BoostCoolTime;
  d["isSpecialGuest"] = gm->isSpecialGuest;
  d["SpecialTime"] = gm->SpecialTime;
  nlohmann::ordered_json boost;
  boost["BoostTime"] = gm->BoostTime;
  // Interface parts may be absent, so each pointer is tested and a plain default takes its place:
  // 0 for a fill, an empty text for a label.
  boost["fill"] = gm->BoostTime_Fill ? gm->BoostTime_Fill->fill_amount() : 0.0;
  boost["label"] = gm->UI_BoostTime ? gm->UI_BoostTime->text() : std::string();
  boost["offer_shown"] = shown(gm->UI_Boost);
  boost["apple"] = gm->BoostApple ? gm->BoostApple->sprite : std::string();
  boost["pulsing"] = gm->Active_Boost.active();
  d["boost"] = std::move(boost);
  d["Promote_Count"] = gm->Promote_Count;
  d["promote_shown"] = shown(gm->Promote);
  d["promote_fill"] = gm->Promote_Bar ? gm->Promote_Bar->fill_amount() : 0.0;
  d["tuto_count"] = gm->tuto_count;
  d["badge_shown"] = shown(gm->Tutorial_Promote_Count);
  // A missing hint gives null here, which differs from a hint that exists but is hidden.
  d["promote_guide"] = gm->Promote_Guide
                           ? nlohmann::ordered_json{{"shown", shown(gm->Promote_Guide)},
                                                    {"y", gm->Promote_Guide->transform().local_position.y}}
                           : nlohmann::ordered_json(nullptr);
  d["isNight"] = gm->isNight;
  d["night_overlay_shown"] = shown(gm->NightObject);
  d["night_background_alpha"] = gm->NightBackground ? gm->NightBackground->alpha() : 0.0;
  nlohmann::ordered_json guests;
  int ordinary = 0;
  auto specials = nlohmann::ordered_json::array();
  // Both counts cover guests that are switched on; without a pool they stay at 0 and an empty
  // array, and the key is still written.
  if (auto* pool = Pooling_Guest::instance(w)) {
    for (auto* g : pool->List_Guest)
      if (g->object().active_self()) ++ordinary;
    for (auto* s : pool->specials())
      if (s && s->object().active_self()) specials.push_back(s->kind());
  }
  guests["ordinary"] = ordinary;
  guests["specials"] = std::move(specials);
  d["guests_shown"] = std::move(guests);
  return d;
}

// Shared entry check of the commands that need the game manager: on null the caller returns the
// text left in error.
GameManager* game_manager(engine::World& w, std::string& error) {
  auto* gm = GameManager::instance(w);
  if (!gm) error = "the main scene is not running";
  return gm;
}

std::string spawn(engine::World& w, const engine::ScriptLine& l) {
  std::string error;
  auto* gm = game_manager(w, error);
  if (!gm) return error;
  if (!l.args.empty()) {
    const auto r = engine::parse_int32(l.args[0]);
    // Both ends are allowed, so 0 and 99 pass while 100 and -1 are refused before anything is
    // changed.
    if (!r || *r < 0 || *r > 99) return "not a draw of 0 to 99: " + l.args[0];
    gm->next_draws.decision = *r;
  }
  gm->Check_Spawn_Guest(0);
  // Clears the fixed draw so that it cannot carry over into a later spawn decision of the game
  // itself.
  gm->next_draws.decision.reset();
  return {};
}

// The word is compared in lower case, but the error message repeats it as typed.
std::string boost(engine::World& w, const engine::ScriptLine& l) {
  std::string error;
  auto* gm = game_manager(w, error);
  if (!gm) return error;
  const std::string what = lower(l.args[0]);
  if (what == "offer") {
    // The draw is pinned to 0 for this single check and released after it, as in spawn.
    gm->next_draws.boost_offer = 0;
    gm->Check_Boostmode();
    gm->next_draws.boost_offer.reset();
  } else if (what == "open") {
    gm->Open_BoostMode();
  } else if (what == "start") {
    gm->Active_Boostmode();
  } else if (what == "decline") {
    // The popup is hidden by name first, since this route does not pass through the popup's own
    // buttons.
    engine::popups(w).hide("UI-Popup_AD_Boostmode");
    gm->Off_Boostmode();
  } else {
    return "boost takes offer, open, start or decline, not " + l.args[0];
  }
  return {};
}

std::string guest(engine::World& w, const engine::ScriptLine& l) {
  if (lower(l.args[0]) != "leave") return "guest takes leave KIND, not " + l.args[0];
  auto* pool = Pooling_Guest::instance(w);
  if (!pool) return "the main scene is not running";
  // The registration asks for exactly two arguments, which is why the second is read without a
  // size test.
  const std::string kind = lower(l.args[1]);
  if (kind == "ordinary") {
    // Sends away one guest, the first shown in pool order, and stops. With none shown the command
    // still succeeds, so a script can repeat it freely.
    for (auto* g : pool->List_Guest)
      if (g->object().active_self()) {
        g->Exit_Guest();
        break;
      }
    return {};
  }
  // Both sides are put in lower case, so "cricket" and "Cricket" name the same guest.
  for (auto* s : pool->specials())
    if (s && lower(s->kind()) == kind) {
      s->Exit_Special_Guest();
      return {};
    }
  return "no guest kind " + l.args[1];
}

std::string night(engine::World& w, const engine::ScriptLine& l) {
  std::string error;
  auto* gm = game_manager(w, error);
  if (!gm) return error;
  const std::string what = lower(l.args[0]);
  // The two words are tried first; other text must parse as a whole number, which is handed to
  // ChangeNightTime as given.
  if (what == "switch") gm->SwitchNightTime();
  else if (what == "off") gm->OffNightTime();
  else if (const auto n = engine::parse_int32(what)) gm->ChangeNightTime(*n);
  else return "night takes a number, switch or off, not " + l.args[0];
  return {};
}

std::string promote_guide(engine::World& w, const engine::ScriptLine& l) {
  if (lower(l.args[0]) != "moving") return "promote-guide takes moving, not " + l.args[0];
  std::string error;
  auto* gm = game_manager(w, error);
  if (!gm) return error;
  // The hint object and its component are both checked before anything is switched on, so a failed
  // command leaves the screen as it was.
  auto* hint = gm->Promote_Guide ? gm->Promote_Guide->get_component<UI_PromoteGuide>() : nullptr;
  if (!hint) return "the promotion hint has no UI_PromoteGuide";
  // The hint is shown before its movement starts, so the bobbing begins on an active object.
  gm->Promote_Guide->set_active(true);
  hint->Moving();
  return {};
}

}  // namespace

// The two numbers after each help text bound the argument count, and the handlers rely on them
// when they read args[0] unchecked. Only spawn accepts a call both with and without an argument,
// so it tests for an empty list itself.
void register_spawning_script(engine::World& world) {
  world.dump_sections().add("spawning", spawning_section);
  auto& c = world.script_commands();
  c.add("spawn", "spawn [DRAW] (one spawn decision; DRAW 0-99 fixes its draw)", 0, 1, spawn);
  // error stays empty when the game manager is found, so returning it covers both outcomes.
  c.add("promote", "promote (one press of the promote button)", 0, 0, [](engine::World& w, const engine::ScriptLine&) {
    std::string error;
    if (auto* gm = game_manager(w, error)) gm->Promote_Guest();
    return error;
  });
  c.add("boost", "boost offer|open|start|decline", 1, 1, boost);
  c.add("guest", "guest leave KIND", 2, 2, guest);
  c.add("night", "night 0|1|switch|off", 1, 1, night);
  c.add("promote-guide", "promote-guide moving (shows the promotion hint and starts its own bobbing)", 1, 1,
        promote_guide);
}

}  // namespace pawspa
