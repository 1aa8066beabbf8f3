/*
 * Exposes the start-up state to the dump and script tools: a dump section gathers the table
 * manager's counters, the loading bar, the login, some stored preferences and the visible popups
 * into one JSON object, and a script command presses a popup button by its path. The dump looks
 * its managers up at the moment it is asked for, so an absent one changes the output instead of
 * ending it.
 */
#include "game/boot/backend_auth.h"
#include "game/boot/boot_popups.h"
#include "game/save/json_manager.h"
#include "game/boot/loading_scene.h"
#include "game/boot/scene_setup.h"
#include "game/boot/sound_script.h"

namespace pawspa {

namespace {

// Absent managers show up in different ways: no JsonManager gives a null loadCount and none of its
// other keys, no LoadingScene leaves progressbar out, and no BackendAuth leaves a login holding
// just logged_in = false.
nlohmann::ordered_json boot_section(engine::World& w) {
  nlohmann::ordered_json d;
  if (const auto* jm = JsonManager::instance(w)) {
    d["loadCount"] = jm->loadCount;
    d["LoadType"] = jm->LoadType;
    d["hasCloud"] = jm->hasCloud;
    d["tables_present"] = jm->tablesPresent;
    d["tables_opening"] = jm->tablesOpening;
    d["new_game_requested"] = jm->NewGame_Requested();
    d["saves"] = {{"failed", jm->failedSaves},
                  {"failing", jm->savesFailing},
                  {"last_error", jm->lastSaveError},
                  {"cause", jm->lastSaveCause.empty() ? nlohmann::ordered_json(nullptr)
                                                      : nlohmann::ordered_json(jm->lastSaveCause)}};
  } else {
    d["loadCount"] = nullptr;
  }
  if (const auto* ls = LoadingScene::instance(w)) d["progressbar"] = ls->Fill();
  nlohmann::ordered_json login;
  if (const auto* a = BackendAuth::instance(w)) {
    login["logged_in"] = a->isLoggedIn;
    login["pending"] = a->loginPending;
    login["backendId"] = a->backendId;
    login["userName"] = a->userName;
    login["loginTime_ticks"] = a->loginTime.ticks();
    login["message"] = a->message;
  } else {
    login["logged_in"] = false;
  }
  d["login"] = login;
  // A key that was not stored is written as null, which tells it apart from a stored 0.
  nlohmann::ordered_json prefs;
  auto& p = w.prefs();
  for (const char* key : {"LoginType", "GuestConnected", "HasShownGDPR", "Tutorial_OpenApp", "Tutorial1_EnterGame"})
    prefs[key] = p.has_key(key) ? nlohmann::ordered_json(p.get_int(key)) : nlohmann::ordered_json(nullptr);
  prefs["Main"] = p.has_key("Main") ? nlohmann::ordered_json(p.get_string("Main")) : nlohmann::ordered_json(nullptr);
  d["prefs"] = prefs;
  d["popups"] = visible_popups(w);
  return d;
}

}  // namespace

void register_boot_commands(engine::World& world) {
  world.dump_sections().add("boot", boot_section);
  register_sound_script(world);
  world.script_commands().add("boot_press", "boot_press POPUP/BUTTON", 1, 1,
                              [](engine::World& w, const engine::ScriptLine& l) -> std::string {
                                // The same error text covers a malformed path, a popup that is not
                                // shown, an unknown button and a click that was not accepted.
                                if (!press_popup_button(w, l.args[0])) return "no visible button " + l.args[0];
                                return {};
                              });
}

}  // namespace pawspa
