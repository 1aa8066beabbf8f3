#pragma once
// The main scene's sound: one music player and twenty effect players, silenced by the options.
// The clip tables come from the shipped list "Sound/SoundList" (clip names in the order of the
// numbers below; the files are data/Sound/<clip>.ogg); the clips' lengths from the engine's
// "Sound/clip_lengths". The effects are decoded when the manager is made.
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/sound/sound.h"
#include "game/core/sound_record.h"
#include "game/player/json_option_data.h"

namespace pawspa {

enum class SoundLIst_BGM { Main, Ad, Night };
inline constexpr std::array<std::string_view, 3> kBgmNames = {"Main", "Ad", "Night"};

enum class SoundLIst_SFX {
  Touch, Service_Start, Service_Speed, Staff_Rest, Facility_Buy, Get_Apple, Employee_Staff, Pc_Open, Cleaning,
  ScreenMove, Get_Report, End_Report, Minigame_UFO_Move, Minigame_UFO_CountDown, Special_Swatter, Special_Hotdog,
  Get_MassageSkill, Open_MassageSkill, Hair_Perm_Start, Hair_Perm_Speed, Hair_Shampoo_Start, Hair_Shampoo_Speed,
  Hair_Craft_Wig, Waterpark_Palmtree_01, Waterpark_Palmtree_02, Waterpark_Parasol_01, Waterpark_Parasol_02,
  Waterpark_Pool_01, Special_Visit, Speech_Box, Object_Train, Object_Pond, Get_Dictionary, Prepare_Guest,
  Rest_SpeechBox,
};
inline constexpr std::array<std::string_view, 35> kSfxNames = {
    "Touch", "Service_Start", "Service_Speed", "Staff_Rest", "Facility_Buy", "Get_Apple", "Employee_Staff",
    "Pc_Open", "Cleaning", "ScreenMove", "Get_Report", "End_Report", "Minigame_UFO_Move", "Minigame_UFO_CountDown",
    "Special_Swatter", "Special_Hotdog", "Get_MassageSkill", "Open_MassageSkill", "Hair_Perm_Start",
    "Hair_Perm_Speed", "Hair_Shampoo_Start", "Hair_Shampoo_Speed", "Hair_Craft_Wig", "Waterpark_Palmtree_01",
    "Waterpark_Palmtree_02", "Waterpark_Parasol_01", "Waterpark_Parasol_02", "Waterpark_Pool_01", "Special_Visit",
    "Speech_Box", "Object_Train", "Object_Pond", "Get_Dictionary", "Prepare_Guest", "Rest_SpeechBox",
};

struct BGM_LIST {
  SoundLIst_BGM BGM_NAMES;
  std::string clip;
};
struct SFX_LIST {
  SoundLIst_SFX SFX_NAMES;
  std::string clip;
};

class SoundManager final : public engine::Singleton<SoundManager> {
 public:
  static constexpr int kEffectPlayers = 20;
  static constexpr const char* kClipListResource = "Sound/SoundList";

  // Plays effect `id` once on the first idle effect player; nothing while effects are switched
  // off, and dropped when all twenty are busy or the number is unknown.
  void SFX_Sound(int id);
  // Music volume from the options, the current music forgotten, music 0 from its start.
  void Initialized_Sound();
  // Makes entry `num` the current music and plays it from its start.
  void Change_BGM(int num);
  void BGM_OnOff();
  void BGM_SpeedSet(float value);
  // The first effect player that is not playing, or null.
  engine::AudioPlayer* Get_SFX_Soruces() const;

  static constexpr const char* kEffectPool = "SFX";
  engine::AudioPlayer* BGM = nullptr;
  std::vector<BGM_LIST> List_BGM;
  int current_BGM = -1;
  std::vector<engine::AudioPlayer*> Effects;
  std::vector<SFX_LIST> List_SFX;

  int effects_played() const { return effects_played_; }
  int effects_dropped() const { return effects_dropped_; }

  // One request of `SFX_Sound`: its time, the number asked for, its list name and clip ("" for
  // an unknown number) and what came of it; kept for the whole run (SoundRecord).
  using EffectOutcome = SoundRecord::Outcome;
  using EffectRequest = SoundRecord::Effect;
  static constexpr std::size_t kKeptRequests = SoundRecord::kKept;
  // The last kKeptRequests requests, oldest first.
  const std::deque<EffectRequest>& effect_requests() const { return SoundRecord::of(world()).effects(); }

 protected:
  void on_awake() override;
  void on_destroy() override;

 private:
  void Load_ClipLists();
  // The options record, or its defaults before the options are loaded.
  Data_Option Option() const;

  void note_request(int id, EffectOutcome outcome);

  int effects_played_ = 0;
  int effects_dropped_ = 0;
};

}  // namespace pawspa
