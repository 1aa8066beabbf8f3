/*
 * Leads the player from the network check through consent to the guest login, and later fills the
 * bar while the next scene loads. Waking starts Game_Login, which goes on to Check_InEurope and
 * then AccountConnect; a failed network check or a due consent popup ends that chain early.
 * Start_LoadScene and Check_GameVersion are entry points of their own, which the chain does not
 * call.
 */
#include "game/boot/loading_scene.h"

#include <algorithm>

#include "engine/ui/animator.h"
#include "game/boot/backend_auth.h"
#include "game/boot/boot_popups.h"
#include "game/save/json_manager.h"
#include "platform/analytics.h"
#include "platform/game_backend.h"

namespace pawspa {

namespace {
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
}  // namespace

bool consent_zone(int utc_offset_minutes) {
  // 210 minutes gives 3 and is inside, 240 gives 4 and is not; -150 gives -2 and is inside, -180
  // gives -3 and is not.
  const int hours = utc_offset_minutes / 60;  // truncates toward zero
  return hours >= -2 && hours <= 3;
}

void LoadingScene::on_awake() {
  // SceneLoad reads this preference back as the name of the scene to load.
  world().prefs().set_string("Main", "Main");
  Game_Login();
}

void LoadingScene::Game_Login() {
  engine::World& w = world();
  auto* auth = BackendAuth::instance(w);
  if (!auth) {
    w.log().error("no login manager: the loading scene cannot log in");
    return;
  }
  // Returning before the funnel event keeps the first-entry flag unset, so the event is still sent
  // on a later successful try.
  if (!auth->Check_Internet()) return;
  const int entered = w.prefs().get_int("Tutorial1_EnterGame", 0);
  w.log().info("Check funnel 1 Entergame : " + std::to_string(entered));
  if (entered == 0) {
    if (auto* a = w.service<platform::Analytics>()) a->custom_event("Tutorial1_EnterGame (Login)");
    w.prefs().set_int("Tutorial1_EnterGame", 1);
  }
  Check_InEurope();
}

void LoadingScene::Check_InEurope() {
  engine::World& w = world();
  if (w.prefs().get_int("HasShownGDPR", 0) == 0 && consent_zone(w.device_clock().utc_offset_minutes())) {
    show_popup(w, "UI-Popup_GDPR");
    return;
  }
  AccountConnect();
}

void LoadingScene::AccountConnect() {
  engine::World& w = world();
  if (Loading_Object) Loading_Object->set_active(true);
  if (!loading_anim.empty()) {
    // Both ends of the range count, so three controllers give an index from 0 to 2. The list must
    // not be empty here, or the upper end would be -1.
    loading_char_controller = loading_anim[static_cast<std::size_t>(
        w.random().range_inclusive(0, static_cast<int>(loading_anim.size()) - 1))];
    auto* animator = loading_char ? loading_char->get_component<engine::Animator>() : nullptr;
    if (animator && w.resources().exists(loading_char_controller)) animator->set_controller(loading_char_controller);
  }
  const int type = w.prefs().get_int("LoginType", 0);
  w.log().info("Login Type : " + std::to_string(type));
  if (type >= 0 && type <= 2)
    if (auto* auth = BackendAuth::instance(w)) auth->OnGuestLogin();
}

void LoadingScene::Set_Fill(double fill) {
  fill_ = clamp01(fill);
  if (progressbar) progressbar->set_fill_amount(fill_);
}

void LoadingScene::Start_LoadScene() {
  if (is_routine_running("SceneLoad")) return;
  start_routine(SceneLoad(), "SceneLoad");
}

engine::Routine LoadingScene::SceneLoad() {
  engine::World& w = world();
  co_await engine::wait_seconds(0.2);
  scene_load_started_ = true;
  async = w.scenes().load_async(w.prefs().get_string("Main", "Main"));
  if (!async) co_return;
  for (;;) {
    const auto* jm = JsonManager::instance(w);
    const double count = jm ? jm->loadCount : 0;
    // Loaded tables and scene progress make up half the bar each. A count of 11 and a progress of
    // 0.45 give 0.5 + 0.5, halved to 0.5; counts above 22 add nothing more.
    Set_Fill((clamp01(count / 22.0) + clamp01(async->progress / 0.9)) * 0.5);
    // Tested after the fill is set, so the final progress still reaches the bar.
    if (async->is_done) break;
    co_await engine::next_frame();
  }
}

void LoadingScene::Check_GameVersion() {
  engine::World& w = world();
  auto* backend = w.service<platform::GameBackend>();
  if (!backend) return;
  backend->get_title_data(
      {"PAWSPA_VERSION"},
      [&w](const platform::BackendData& data) {
        auto it = data.find("PAWSPA_VERSION");
        if (it == data.end()) {
          w.log().info("Don't Check Game Version");
          return;
        }
        if (it->second == PAWSPA_VERSION) {
          if (auto* jm = JsonManager::instance(w)) jm->Load_PlayerData();
        } else {
          w.log().info("Need Updates");
          show_popup(w, "UI-Popup_Update");
        }
      },
      [&w](const platform::BackendError& e) { w.log().error("version check failed: " + e.report()); });
}

}  // namespace pawspa
