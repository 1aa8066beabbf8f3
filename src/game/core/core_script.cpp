#include "game/core/core_script.h"

#include "engine/text/datetime_format.h"
#include "engine/sound/sound.h"
#include "game/core/boot_layer.h"
#include "game/core/currency_script.h"
#include "game/core/game_manager.h"
#include "game/core/server_time.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"

namespace pawspa {

namespace {

nlohmann::ordered_json game_manager_section(engine::World& w) {
  nlohmann::ordered_json d;
  auto* gm = GameManager::instance(w);
  d["present"] = gm != nullptr;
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
  d["login_time"] = boot_layer(w).UserData_Login_Time();
  d["D_Day"] = boot_layer(w).UserData_D_Day();
  const auto& last = tm->last_day_check();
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

nlohmann::ordered_json sound_section(engine::World& w) {
  nlohmann::ordered_json d;
  auto* s = SoundManager::instance(w);
  d["present"] = s != nullptr;
  if (!s) return d;
  d["current_BGM"] = s->current_BGM;
  d["music"] = s->BGM ? s->BGM->clip : std::string();
  d["music_volume"] = s->BGM ? s->BGM->volume() : 0.0;
  d["effects_played"] = s->effects_played();
  d["effects_dropped"] = s->effects_dropped();
  auto effects = nlohmann::ordered_json::array();
  for (const auto& r : s->effect_requests()) {
    using O = SoundManager::EffectOutcome;
    const char* outcome = r.outcome == O::played ? "played"
                          : r.outcome == O::off  ? "off"
                          : r.outcome == O::busy ? "busy"
                                                 : "unknown";
    effects.push_back({{"id", r.id}, {"name", r.name}, {"outcome", outcome}});
  }
  d["effects"] = std::move(effects);
  return d;
}

nlohmann::ordered_json server_time_section(engine::World& w) {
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
  world.script_commands().add("tutorial-done", "tutorial-done (marks every tutorial chapter done and the tutorial finished)", 0, 0,
                              [](engine::World& w, const engine::ScriptLine&) {
                                auto& boot = boot_layer(w);
                                for (int i = 0; i < kTutorialListCount; ++i)
                                  boot.set_Tutorial_Get(static_cast<TutorialList>(i), 1);
                                boot.Save_Json_Tutorial();
                                // A finished tutorial also opens the ad gate.
                                w.prefs().set_int("TutorialFinish", 1);
                                return std::string{};
                              });
}

}  // namespace pawspa
