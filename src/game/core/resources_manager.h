#pragma once
// ResourcesManager: the four balances (apples, honor, churu, wool) while the main scene runs.
// Every change goes through the update operations, which apply it, mirror the balance into the
// player's record, save it, refresh the currency bar's label and count it toward achievements,
// daily quests, report 39 and the honor unlocks. It also runs the currency bar (the wool section,
// the store button, the bar's sorting order) and the three reward bursts, in which flyers jump
// out, fly to a HUD icon and pay when the first one lands: the counter's stored apples, the
// minigame's apples and the toy train's trip reward.
//
// Balances are 32-bit; updates compute in 64 bits and hold the result at the 32-bit limits.
// A burst that has started but not paid pays at once when the app pauses or quits or the scene
// ends (before the pause's game-wide save); its flyers then land without paying again.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class ResourcesManager final : public engine::Singleton<ResourcesManager> {
 public:
  static constexpr int kReportApples = 39;
  static constexpr std::int32_t kReportApplesAt = 2000000;
  static constexpr std::array<double, 6> kHonorMilestones = {50, 100, 200, 500, 1000, 5000};
  static constexpr double kBurstStepSeconds = 0.05;
  static constexpr double kBurstHoldSeconds = 0.5;

  // The three reward bursts.
  enum class Sequence { Counter, Minigame, Train };

  std::int32_t Value_Apple = 0;
  engine::Label* Text_Apple = nullptr;
  std::int32_t CounterReward_Value_Apple = 0;
  std::int32_t CounterReward_Apple = 0;
  std::int32_t MinigameReward_Apple = 0;
  engine::GameObject* Btn_Store = nullptr;
  double Value_Honor = 0;
  engine::Label* Text_Honor = nullptr;
  std::int32_t Value_Churu = 0;
  engine::Label* Text_Churu = nullptr;
  engine::GameObject* UI_Wool = nullptr;
  std::int32_t Value_Wool = 0;
  engine::Label* Text_Wool = nullptr;
  engine::GameObject* Store_Notice = nullptr;
  std::int32_t Train_Reward_Value = 0;
  std::int32_t Train_Reward_Type = 0;
  std::int32_t Train_Reward_Count = 0;
  const std::array<std::string, 6> honorGroup = {"honor_50",  "honor_100",  "honor_200",
                                                 "honor_500", "honor_1000", "honor_5000"};
  // The currency bar's canvas (its sorting order follows the windows).
  engine::Canvas* Canvas_Resources = nullptr;

  void Load_Data();
  void Update_Apple(const std::string& type, int value, int quest);
  void Update_Apple_DontSave(const std::string& type, int value, int quest);
  void Update_Honor(const std::string& type, double value, int quest);
  void Update_Churu(const std::string& type, int value, int quest = 0);
  void Update_Churu_DontSave(const std::string& type, int value, int quest = 0);
  void Update_Wool(const std::string& type, int value);
  void Update_Wool_DontSave(const std::string& type, int value);
  void Popup_Open_Store();
  void SortLayer_Resources(int layer);

  void Get_CounterReward();
  void Get_MinigameReward();
  void Get_TrainAdventure_Reward(int reward, int value);
  void Get_CounterReward_Apple_Complete();
  void Get_MinigameReward_Apple_Complete();
  void Get_TrainAdventure_Reward_Complete();
  // Pays every burst that has started and not paid yet (pause, quit, scene end).
  void Pay_Pending_Rewards();
  // The quit's share (registered with the quit's pending work): the pending rewards pay, and what
  // they saved is written at once (the table manager may have heard the quit first).
  void Pay_At_Quit();

  // Whether a burst has started and not paid yet; whether its routine still runs.
  bool pending(Sequence s) const { return pending_[index(s)]; }
  bool running(Sequence s) const;
  // The wool section's rule, decided on every fixed step.
  bool Wool_Section_Shown() const;

 protected:
  void on_awake() override;
  void fixed_update(double dt) override;
  void on_destroy() override;

 private:
  static std::size_t index(Sequence s) { return static_cast<std::size_t>(s); }
  // The shared integer update: steps 1, 3 and 4 of every integer balance.
  void update_integer(std::int32_t& balance, std::int32_t& record, const std::string& type, int value, bool save);
  void set_label(engine::Label* label, const std::string& text);
  void refresh_labels();
  // The timed burst shared by the three sequences.
  engine::Routine Reward_Burst(Sequence s, int count);

  std::array<bool, 3> pending_{};
};

// The honor as the leaderboard's 32-bit score: its whole part, held to the int range (0 for a value
// that is not a number).
int Honor_Int32(double honor);

}  // namespace pawspa
