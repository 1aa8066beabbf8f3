#pragma once
// Guest_State and Guest_BehaviourTree: one ordinary guest of the pool, its state and its record.
// The record's fields are all here; its steps (arrival, seat claims, seating, service, payment and
// leaving) come with the guests' walk and service. Until then each step records its call (the
// dump's stand_in_calls), and the seat offer of the waiting line answers from the rooms' seats.
// Switching a guest off ends its moves and routines, so an object taken from the pool again
// carries nothing of its last visit's walk.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/guests/guest_row_ref.h"

namespace engine {
class SpriteRenderer;
class Collider2D;
}  // namespace engine

namespace pawspa {

class Data_MassageTable;
class Data_Hair_Chair;
struct Data_Staff_Massage;
struct Data_Staff_Hair;

enum class Guest_State : std::int32_t {
  None = 0,
  Waiting = 1,
  Massage_Waiting = 2,
  Massage_Prepared = 3,
  Massage_Reservation = 4,
  Massage = 5,
  Hair_Waiting = 6,
  Hair_Prepared = 7,
  Hair_Reservation = 8,
  Hair = 9,
};

class Guest_BehaviourTree final : public engine::Component {
 public:
  Guest_State GS = Guest_State::None;
  GuestRowRef data_Guest;                        // the kind's row, looked up by index
  engine::SpriteRenderer* guest_sprite = nullptr;  // the body; its sorting changes as it moves
  engine::GameObject* guest_anim = nullptr;        // the animated body
  int guest_num = 0;
  int promote_type = 0;
  engine::GameObject* promote_Luna = nullptr;  // the promotion marker
  engine::GameObject* Path = nullptr;
  std::vector<engine::GameObject*> BehaviourBalloon;
  int prev_behaviour = 0;
  int max_move_salestand = 0;
  int cur_move_salestand = 0;
  int zigzag_move_salestand = 0;
  std::string Guest_Size;
  engine::Vec3 touchPos;
  bool isMassage = false;
  Data_MassageTable* Target_Table = nullptr;
  int Table_Num = 0;
  bool isHair = false;
  Data_Hair_Chair* Target_Chair = nullptr;
  Data_Staff_Massage* InCharge_Staff_Massage = nullptr;
  Data_Staff_Hair* InCharge_Staff_Hair = nullptr;
  int InCharge_Staff_Num = -1;
  std::vector<std::string> Guest_Anims;  // one animation set per ordinary look
  std::vector<std::string> Special_Anims;
  engine::GameObject* Angry = nullptr;
  engine::GameObject* m_Light = nullptr;
  bool auto_Delay = false;
  double staff_tired = 0;
  bool nowStaffAble = false;
  engine::Collider2D* tap_area = nullptr;  // the guest's box collider

  // Arrival and seating (recorded until built).
  void Invite_Guest();
  void Invite_Guest_Tutorial();
  void Get_GeustData();
  void Decide_Behaviour();
  void Decide_Behaviour_Tutorial();
  void Enter_Massage();
  void Enter_Hair();
  void Move_Massage();
  void Move_Hair();
  void Waiting_Massage();
  void Waiting_Hair();
  void Remove_Massage_Waiting();
  void Remove_Hair_Waiting();
  void GetRand_Report_Dictionary20();
  void GetRand_Report_MassageSkill_20();
  void GetRand_Report_Monkey_Trio();
  // True when some massage table (hair chair) is bought and free.
  bool Check_Empty_Massage() const;
  bool Check_Empty_Hair() const;
  // The waiting line's offer: a free table, else a free chair (its claim is recorded); false
  // when neither is free.
  bool Check_Empty_Place();
  // Service, payment and leaving (recorded until built).
  void ReservationService();
  void ReceiveService_Auto();
  void Complete_Massage();
  void Complete_Hair();
  void Cancled();
  // The end of the exit walk: back in the pool.
  void Exit_Guest();

 protected:
  void start() override;
  // The promotion marker is drawn just behind the body, whatever its sorting.
  void fixed_update(double dt) override;
  void on_disable() override;

 private:
  void record(const char* operation);
};

}  // namespace pawspa
