#pragma once
// The title scene's controller and the small sound player of the title and loading scenes.
#include <string>
#include <vector>

#include "engine/core/world.h"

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

// Five effect players made from a template; a click plays on the first idle one.
class TitleSoundManager final : public engine::Singleton<TitleSoundManager> {
 public:
  static constexpr int kEffectPlayers = 5;
  static constexpr double kClipSeconds = 0.15;

  struct EffectPlayer {
    double playing_until = -1;  // unscaled time at which the clip ends
  };
  std::vector<EffectPlayer> Effects;
  std::string clip = "Sound/Title/Click";
  std::string BGM = "Sound/Title/BGM";
  bool bgmPlaying = false;
  int clicksPlayed = 0;

  // Index of the player that plays the click, or -1 when all five are busy.
  int SFX_Sound();
  EffectPlayer* Get_SFX_Soruces();
  void Initialized_Sound() { bgmPlaying = true; }

 protected:
  void on_awake() override { make_players(); }
  // A copy that loses still makes its players before its object goes.
  void on_duplicate_awake() override { make_players(); }

 private:
  void make_players() { Effects.assign(kEffectPlayers, EffectPlayer{}); }
};

}  // namespace pawspa
