/*
 * Connects the table loader to the start-up objects: it answers the loader's questions about time
 * and login, and passes on its progress, its hand-over and its requests for popups or messages.
 * The adapter keeps no state and looks its targets up on each call, so a change of scene leaves it
 * with no stale pointer.
 */
#include "game/boot/boot_load_road.h"

#include <memory>

#include "engine/text/datetime_format.h"
#include "game/boot/backend_auth.h"
#include "game/boot/boot_popups.h"
#include "game/boot/boot_seams.h"
#include "game/boot/loading_scene.h"
#include "game/boot/assets_manager.h"
#include "game/core/game_manager.h"
#include "game/core/server_time.h"
#include "game/save/table_load_road.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

class BootLoadRoad final : public TableLoadRoad {
 public:
  void query_server_time(engine::World& w) override { pawspa::query_server_time(w); }
  // Settled means just that no request is pending; it does not say that a network time was
  // received.
  bool server_time_settled(engine::World& w) override { return !ServerTime::of(w).pending(); }
  // The backend answers in UTC; every other time the game stores and compares is in the device's
  // zone, so a new game's login time is too (else its first start would count the zone's hours as
  // time away).
  std::string login_time_text(engine::World& w) override {
    auto* auth = BackendAuth::instance(w);
    // The smallest date stands for "no login time yet" and is not shifted, since a zone west of
    // UTC would push it below the range.
    if (!auth || auth->loginTime == engine::DateTime::min()) return engine::format_general(engine::DateTime::min());
    // At UTC+9 the offset is 540 minutes, so 32400 seconds are added and a login at 20:00 UTC
    // reads 05:00 on the next day.
    return engine::format_general(auth->loginTime.add_seconds(w.device_clock().utc_offset_minutes() * 60.0));
  }
  std::string now_text(engine::World& w) override { return engine::format_general(ServerTime::of(w).Now()); }
  void show_fill(engine::World& w, double fill) override {
    if (auto* ls = LoadingScene::instance(w)) ls->Set_Fill(fill);
  }
  // True says that the manager was there and was asked to load, not how the load went.
  bool load_assets(engine::World& w) override {
    auto* am = AssetsManager::instance(w);
    if (am) am->AssetsLoad();
    return am != nullptr;
  }
  void loaded(engine::World& w) override {
    if (auto* ls = LoadingScene::instance(w)) ls->Start_LoadScene();
  }
  void ask_for_connection(engine::World& w) override {
    if (!popup_visible(w, "UI-Popup_NeedInternet")) show_popup(w, "UI-Popup_NeedInternet");
  }
  void ask_about_unopened_save(engine::World& w) override {
    if (!popup_visible(w, kSaveUnopenedPopup)) show_popup(w, kSaveUnopenedPopup);
  }
  bool toast(engine::World& w, const std::string& text_key) override {
    auto* gm = GameManager::instance(w);
    if (!gm) return false;
    auto* texts = Json_TextData::instance(w);
    gm->Send_System_Message(texts ? texts->GetTextData(text_key) : text_key);
    return true;
  }
};

}  // namespace

void install_boot_load_road(engine::World& world) { world.provide<TableLoadRoad>(std::make_shared<BootLoadRoad>()); }

}  // namespace pawspa
