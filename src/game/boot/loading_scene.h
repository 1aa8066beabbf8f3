#pragma once
// The loading scene's controller: checks the network, asks for consent where the device's time
// zone calls for it, starts the guest login, shows the loading display while the table manager
// loads, and finally loads the main scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui.h"
#include "engine/core/world.h"

namespace pawspa {

// Whether the consent popup is due for a device at this UTC offset: the offset's whole hours
// (truncated toward zero) lie between -2 and +3.
bool consent_zone(int utc_offset_minutes);

class LoadingScene final : public engine::Singleton<LoadingScene> {
 public:
  engine::GameObject* loading_char = nullptr;
  std::vector<std::string> loading_anim;  // animation controllers, one picked at random
  std::string loading_char_controller;    // the one given to loading_char
  engine::GameObject* Loading_Object = nullptr;
  engine::Image* progressbar = nullptr;  // the bar, by its fill amount
  std::shared_ptr<engine::SceneLoad> async;

  void Game_Login();
  void Check_InEurope();
  void AccountConnect();
  void Start_LoadScene();
  void Check_GameVersion();
  // Sets the bar's fill; the last value set is kept for the dump even without a bar.
  void Set_Fill(double fill);
  double Fill() const { return fill_; }
  // Whether the main-scene load has begun (the bar may pass one half from then on).
  bool scene_load_started() const { return scene_load_started_; }

 protected:
  void on_awake() override;

 private:
  engine::Routine SceneLoad();
  bool scene_load_started_ = false;
  double fill_ = 0;
};

}  // namespace pawspa
