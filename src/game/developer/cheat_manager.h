#pragma once
// CheatManager: the main scene's opener of the developer menu (the options window's developer
// button). Opening it shows "UI-Popup_Cheat", writes the backend player event
// "player_chest_opened" with the player's backend id (its reply only logged) and hides the
// options window.
#include <map>
#include <optional>
#include <string>

#include "engine/core/world.h"

namespace pawspa {

class CheatManager final : public engine::Singleton<CheatManager> {
 public:
  static constexpr const char* kPlayerEvent = "player_chest_opened";
  static CheatManager* instnace(const engine::World& world) { return instance(world); }

  void Open_Cheat();
  // The frame-time overlay's object, handed to the game manager at the first frame (or the
  // first opening, when the game manager came later).
  engine::GameObject* frame_check = nullptr;
  void link_frame_check();

  // The last player event written and its reply ("" while it waits, "ok", or the error report).
  struct PlayerEvent {
    std::string name;
    std::map<std::string, std::string> body;
    std::string reply;
  };
  std::optional<PlayerEvent> last_event;

 protected:
  void start() override;
};

}  // namespace pawspa
