#pragma once
// The loading scene's controller: checks the network, asks for consent where the device's time
// zone calls for it, starts the guest login, shows the loading display while the table manager
// loads, and finally loads the main scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

namespace pawspa {

// An image with a fill amount (0 to 1).
struct FillImage {
  double fillAmount = 0;
};

// Whether the consent popup is due for a device at this UTC offset: the offset's whole hours
// (truncated toward zero) lie between -2 and +3.
bool consent_zone(int utc_offset_minutes);

class LoadingScene final : public engine::Singleton<LoadingScene> {
 public:
  engine::GameObject* loading_char = nullptr;
  std::vector<std::string> loading_anim;  // animation controllers, one picked at random
  std::string loading_char_controller;    // the one given to loading_char
  engine::GameObject* Loading_Object = nullptr;
  FillImage progressbar;
  std::shared_ptr<engine::SceneLoad> async;

  void Game_Login();
  void Check_InEurope();
  void AccountConnect();
  void Start_LoadScene();
  void Check_GameVersion();
  // Whether the main-scene load has begun (the bar may pass one half from then on).
  bool scene_load_started() const { return scene_load_started_; }

 protected:
  void on_awake() override;

 private:
  engine::Routine SceneLoad();
  bool scene_load_started_ = false;
};

}  // namespace pawspa
