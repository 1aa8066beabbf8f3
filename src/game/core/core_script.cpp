/*
 * Turns the live state of the game manager, the clock, the sound and the server time into JSON
 * dump sections, and registers them on the world together with a command that finishes the
 * tutorial. Registration stores plain functions, so a section looks its objects up afresh when it
 * is called with a world and holds no state between calls. The sections read singletons that may
 * not exist yet, and mark that with a "present" flag instead of failing. The currency commands and
 * sections are registered from here too, so one call sets up both groups.
 */
#include "game/core/core_script.h"

#include <algorithm>

#include "engine/text/datetime_format.h"
#include "engine/sound/sound.h"
#include "game/core/boot_layer.h"
#include "game/core/currency_script.h"
#include "game/core/game_manager.h"
#include "game/core/server_time.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_record.h"
#include "game/core/time_manager.h"

namespace pawspa {

namespace {

nlohmann::ordered_json game_manager_section(engine::World& w) {
  nlohmann::ordered_json d;
  auto* gm = GameManager::instance(w);
  d["present"] = gm != nullptr;
  // Without a manager the section is just {"present": false}, so a reader has to test that key
  // before asking for the others.
  if (!gm) return d;
  const auto& c = gm->counters();
  d["isGameInitialize"] = gm->isGameInitialize;
  d["isPaused"] = gm->isPaused;
  d["heartbeats"] = c.heartbeats;
  d["guest_requests"] = c.guest_requests;
  d["day_checks"] = c.day_checks;
  d["heartbeat_saves"] = c.heartbeat_saves;
  d["game_saves"] = c.game_saves;
  d["saveTime"] = gm->saveTime;
  d["changeTime"] = gm->changeTime;
  d["restarts"] = c.restarts;
  d["exit_prompts"] = c.exit_prompts;
  d["need_internet_shown"] = c.need_internet_shown;
  d["initialized_at"] = c.initialized_at;
  d["isSpecialGuest"] = gm->isSpecialGuest;
  d["fade_alpha"] = gm->fade_alpha();
  return d;
}

nlohmann::ordered_json time_manager_section(engine::World& w) {
  nlohmann::ordered_json d;
  auto* tm = TimeManager::instance(w);
  d["present"] = tm != nullptr;
  if (!tm) return d;
  d["offline_time"] = tm->offline_time;
  d["Change_Day"] = tm->Change_Day;
  d["prev_login_time"] = tm->prev_login_time;
  d["pause_time"] = tm->pause_time;
  d["current_ServerTime"] = engine::format_general(tm->current_ServerTime);
  // The login time and day count come from the boot layer's player data, not from the time
  // manager, though they share its section.
  d["login_time"] = boot_layer(w).UserData_Login_Time();
  d["D_Day"] = boot_layer(w).UserData_D_Day();
  const auto& last = tm->last_day_check();
  // The last check has a prev_login_time of its own, so its values go into a nested object;
  // written flat they would overwrite the manager's key of the same name.
  nlohmann::ordered_json l;
  l["count"] = last.count;
  l["new_days"] = last.new_days;
  l["checked_at"] = last.checked_at;
  l["prev_login_time"] = last.prev_login_time;
  l["new_day"] = last.new_day;
  l["login_time_readable"] = last.login_time_readable;
  d["last_day_check"] = l;
  return d;
}

// The music player in every scene, every start of it this run, and the main pool's requests.
nlohmann::ordered_json sound_section(engine::World& w) {
  nlohmann::ordered_json d;
  auto* s = SoundManager::instance(w);
  auto& sound = engine::sound(w);
  const auto& music = sound.music();
  ClipFiles files(w);
  d["present"] = s != nullptr;
  // Both branches are wrapped in the JSON type because a conditional needs one common type; a
  // missing sound manager gives null here, while the music keys below are still filled.
  d["current_BGM"] = s ? nlohmann::ordered_json(s->current_BGM) : nlohmann::ordered_json(nullptr);
  d["music"] = music.clip;
  // An empty clip name is never looked up: the file is null until some music has been set.
  d["music_file"] = music.clip.empty() ? nlohmann::ordered_json(nullptr) : files.file(music.clip);
  d["music_playing"] = music.is_playing();
  d["music_volume"] = music.volume();
  auto plays = nlohmann::ordered_json::array();
  for (const auto& p : sound.log()) {
    // The log mixes the plays of several channels, so those on a channel other than the music
    // player's are skipped.
    if (p.channel != music.channel()) continue;
    const auto at = std::find(kBgmNames.begin(), kBgmNames.end(), p.clip);
    // The id is the clip's position in kBgmNames: the third name gives 2, and a clip that is not
    // in the list gives -1 but is still reported with its name and file.
    plays.push_back({{"time", p.time},
                     {"id", at == kBgmNames.end() ? -1 : static_cast<int>(at - kBgmNames.begin())},
                     {"clip", p.clip},
                     {"file", files.file(p.clip)}});
  }
  d["music_plays"] = std::move(plays);
  // The two counters belong to the manager and read 0 without one; the effects list below comes
  // from the sound record, so it does not depend on the manager.
  d["effects_played"] = s ? s->effects_played() : 0;
  d["effects_dropped"] = s ? s->effects_dropped() : 0;
  d["effects"] = files.effects(SoundRecord::of(w).effects());
  return d;
}

nlohmann::ordered_json server_time_section(engine::World& w) {
  // ServerTime::of yields a reference, so this section has no "present" key and no early return.
  const auto& st = ServerTime::of(w);
  nlohmann::ordered_json d;
  d["isInitialized"] = st.isInitialized;
  d["failNum"] = st.failNum;
  d["cachedTime"] = engine::format_general(st.cachedTime);
  d["Now"] = engine::format_general(st.Now());
  return d;
}

}  // namespace

void register_core_script(engine::World& world) {
  register_currency_script(world);
  auto& dumps = world.dump_sections();
  dumps.add("game_manager", game_manager_section);
  dumps.add("time_manager", time_manager_section);
  dumps.add("sound", sound_section);
  dumps.add("server_time", server_time_section);
  // The two zeros are the least and greatest number of arguments: the command takes none.
  world.script_commands().add("tutorial-done", "tutorial-done (marks every tutorial chapter done and the tutorial finished)", 0, 0,
                              [](engine::World& w, const engine::ScriptLine&) {
                                auto& boot = boot_layer(w);
                                // The cast from the loop index relies on the TutorialList values
                                // running from 0 to kTutorialListCount - 1 without gaps.
                                for (int i = 0; i < kTutorialListCount; ++i)
                                  boot.set_Tutorial_Get(static_cast<TutorialList>(i), 1);
                                // Saved once, after the loop, so that the stored data holds every
                                // chapter's mark.
                                boot.Save_Json_Tutorial();
                                // A finished tutorial also opens the ad gate.
                                w.prefs().set_int("TutorialFinish", 1);
                                // An empty string reports success; the commands that can be
                                // refused return their error text instead.
                                return std::string{};
                              });
}

}  // namespace pawspa
