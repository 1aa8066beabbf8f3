#pragma once
// The hotdog pest: it can be tapped from its first step. It walks in and searches, again every
// 10 s while it is idle, for the first table whose ordinary guest lies waiting for its massage
// (with or without a staff member reserved); there it bites up to three times, and the third
// bite calls the guest's service off. A massage that starts meanwhile ends the series. With no
// such table it wanders to a random table and waits. 20 taps, or the guard bear's strikes,
// chase it away.
#include "engine/tween/tween.h"
#include "game/guests/special_guest_pest.h"

namespace pawspa {

class Data_MassageTable;

class Guest_Special_Hotdog final : public Special_Guest_Pest {
 public:
  static constexpr double kSearchSeconds = 10;
  static constexpr int kBites = 3;
  static constexpr double kBiteSeconds = 0.5;

  engine::Sequence Attack;  // the bite in progress
  int attack_count = 0;
  Data_MassageTable* target_table = nullptr;
  double searchTime = 0;
  bool isAction = false;  // heading for, or biting, a table
  bool isActive = false;  // in the room and not yet chased

  Guest_Special_Hotdog() : Special_Guest_Pest("Hotdog") {}

  void Invite_Special_Guest() override;
  void Enter_Special_Guest();
  void Move_Special_Guest();
  void Action_Special_Guest();
  void Check_AttackCount();
  void GetRand_Report_RunawayHotdog();

 protected:
  void fixed_update(double dt) override;
  void Arrival_End() override { Enter_Special_Guest(); }
  void on_leave() override;
  void after_leave() override;
  EffectArea effect_area() const override { return {0.2, 0.4, 0.5, 0.9}; }
  bool strike_shows_effect() const override { return false; }
  void on_chased() override;
  void before_story() override;
  std::vector<Data_Special_Story>* story_list() override;
  int story_fallback() const override { return 3000; }

 private:
  void move_to(const engine::Vec3& to, std::function<void()> then);
  engine::Tween step_;  // the walk to a table
};

}  // namespace pawspa
