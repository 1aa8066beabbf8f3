#pragma once
// The title and loading scenes' sound: the title music on the engine's music player and five
// effect players for the button click. The clip names come from "Sound/TitleSound" ({ "BGM",
// "clip" }; the files are data/<name>.ogg). The options' switches apply: music off plays the
// title music at volume 0, effects off plays no click.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/sound/sound.h"

namespace pawspa {

class TitleSoundManager final : public engine::Singleton<TitleSoundManager> {
 public:
  static constexpr int kEffectPlayers = 5;
  static constexpr const char* kEffectPool = "TitleSFX";

  std::vector<engine::AudioPlayer*> Effects;
  std::string clip = "Sound/Title/Click";
  std::string BGM = "Sound/Title/BGM";
  int clicksPlayed = 0;

  // Plays the click on the first idle player: its index, or -1 when effects are off or all
  // five are busy (the click is dropped).
  int SFX_Sound();
  engine::AudioPlayer* Get_SFX_Soruces() const;
  // Starts the title music from its start, unless it is already playing (the loading scene's
  // copy leaves it alone); its volume follows the music switch.
  void Initialized_Sound();
  bool bgm_playing() const;

 protected:
  void on_awake() override { make_players(); }
  // A copy that loses still makes its players before its object goes.
  void on_duplicate_awake() override { make_players(); }
  // The loading scene's copy keeps the title music going.
  void start() override;

 private:
  void make_players();
  void load_names();
};

}  // namespace pawspa
