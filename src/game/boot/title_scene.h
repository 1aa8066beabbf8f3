#pragma once
// The title scene's controller (the title and loading scenes' sound player is beside it).
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/boot/title_sound_manager.h"

namespace pawspa {

class TitleScene final : public engine::Singleton<TitleScene> {
 public:
  // Sends the first-open event once per installation, loads the options and the texts, and
  // starts loading the loading scene.
  void Init_Title();

 protected:
  void start() override;

 private:
  std::shared_ptr<engine::SceneLoad> loading_;
};

}  // namespace pawspa
