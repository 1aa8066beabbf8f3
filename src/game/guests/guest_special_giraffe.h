#pragma once
// The sleeping giraffe: it walks in, claims the first bought free massage table (else it stands
// in the guests' waiting line, which calls it again when a seat frees), walks to the table and
// sleeps on it, so no guest can take it, until it is chased by 20 taps or the guard bear's
// strikes. Leaving frees the table, which is offered to the head of the line, and walks out by
// one of the table's out paths.
#include "game/guests/special_guest_pest.h"

namespace pawspa {

class Data_MassageTable;

class Guest_Special_Giraffe final : public Special_Guest_Pest {
 public:
  Data_MassageTable* Target_Table = nullptr;
  int Table_Num = -1;
  engine::GameObject* SleepEffect = nullptr;
  bool isAction = false;  // it holds a table

  Guest_Special_Giraffe() : Special_Guest_Pest("Giraffe") {}

  void Invite_Special_Guest() override;
  // Claims the first bought free table, or joins the waiting line.
  void Move_Special_Guest();
  void Massage_Special_Guest();
  void Action_Special_Guest();
  void Massage_Door_Exit();
  void GetRand_Report_RunawayGiraffe();

 protected:
  void Arrival_End() override { Move_Special_Guest(); }
  void on_leave() override;
  void Walk_Out() override;
  void after_leave() override;
  EffectArea effect_area() const override { return {-0.3, 0.4, 0.3, 0.9}; }
  bool strike_shows_effect() const override { return true; }
  void on_chased() override;
  std::vector<Data_Special_Story>* story_list() override;
  int story_fallback() const override { return 4000; }

 private:
  int left_table_ = -1;  // the table it left, for its walk out
};

}  // namespace pawspa
