/*
 * Opens the developer menu, records a player event for it and links the frame overlay to the game
 * manager. Open_Cheat stops early when the popup has no design, before any event is written.
 */
#include "game/developer/cheat_manager.h"

#include "engine/ui/popup.h"
#include "game/boot/backend_auth.h"
#include "game/core/game_manager.h"
#include "game/developer/ui_popup_cheat.h"
#include "platform/game_backend.h"

namespace pawspa {

void CheatManager::start() { link_frame_check(); }

void CheatManager::link_frame_check() {
  auto* gm = GameManager::instance(world());
  // An overlay the game manager already has is kept, so calling this repeatedly is harmless.
  if (gm && !gm->FrameCheck) gm->FrameCheck = frame_check;
}

void CheatManager::Open_Cheat() {
  engine::World& w = world();
  // The scene may build the game manager after this manager's first frame.
  link_frame_check();
  auto& popups = engine::popups(w);
  if (!popups.exists(UI_Popup_Cheat::kPopup)) return;
  popups.show(UI_Popup_Cheat::kPopup);
  auto* auth = BackendAuth::instance(w);
  if (auto* backend = w.service<platform::GameBackend>()) {
    // Stored before the write, because the body is passed from here and the reply callbacks fill
    // in this record.
    last_event = PlayerEvent{kPlayerEvent, {{"ChestType", auth ? auth->backendId : std::string()}, {"LevelId", "1"}}, ""};
    // The reply is only logged (and kept for the dump while this manager lives).
    engine::World* wp = &w;
    // The manager is looked up again when the reply arrives, since it may be gone by then;
    // capturing this would leave a dangling pointer.
    auto note = [wp](const std::string& reply) {
      if (auto* m = CheatManager::instance(*wp); m && m->last_event) m->last_event->reply = reply;
    };
    backend->write_player_event(
        kPlayerEvent, last_event->body,
        [wp, note] {
          wp->log().debug(std::string("player event ") + kPlayerEvent + " written");
          note("ok");
        },
        [wp, note](const platform::BackendError& e) {
          wp->log().error(std::string("player event ") + kPlayerEvent + ": " + e.report());
          note(e.report());
        });
  }
  popups.hide("UI-Popup_Option");
}

}  // namespace pawspa
