#pragma once
// Guest_State and Guest_BehaviourTree: one ordinary guest of the pool, its state and its record.
// A guest walks in (guest_arrival.cpp: its kind, the coin flip between massage and hair, the seat
// claim or the waiting line, the walk to the seat and the seating), then is served after a tap,
// by the service business staff or from a reservation (guest_service.cpp: staff choice,
// reservation lines, the 10 s back-off, the book's first entry), pays and leaves
// (guest_payment.cpp, guest_departure.cpp). Switching a guest off ends its moves and routines, so
// an object taken from the pool again carries nothing of its last visit's walk.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/pointer.h"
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
struct Data_Skill_Massage;
class Data_Path;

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

class Guest_BehaviourTree final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr double kAutoDelaySeconds = 10;
  static constexpr int kReportChances = 20;  // a roll wins on 0 of 0..19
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

  int look = 0;      // the animation set in use (a position in Guest_Anims)
  std::string walk;  // the path being walked ("List_TablePath[2]"), empty while standing

  // Arrival and seating (guest_arrival.cpp).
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
  void GetRand_Report_TrashCancle();
  // True when some massage table (hair chair) is bought and free.
  bool Check_Empty_Massage() const;
  bool Check_Empty_Hair() const;
  // The waiting line's offer: a free table, else a free chair; false when neither is free.
  bool Check_Empty_Place();

  // Service start (guest_service.cpp).
  void ReceiveService();
  void ReceiveService_Auto();
  void ReservationService();
  void Get_Staff_Data();
  void Get_Staff_Data_Hair();
  // -1 no staff hired, 0 every hired one exhausted or resting, 1 some hired one at work.
  int Check_Massage_Staff_Tired() const;
  int Check_Hair_Staff_Tired() const;
  void Change_Staff_Work(int work, double tired);
  void Change_Staff_Work_Hair(int work, double tired);
  void Reservation_Massage();
  void Reservation_Hair();
  void Reset_Massage();
  void Reset_Hair();
  void GetDictionary_Guest();
  void GetRand_Report_Penguin();
  void GetRand_Report_MoutainCrazy();
  void GetRand_Report_HairStaff_01();
  void GetRand_Report_IndianChief();
  void GetRand_Report_TrueOfAily();

  // Payment (guest_payment.cpp): the pick-ups dropped by the seat, worked out from the seat as
  // it was when the service ended (`served`).
  void Drop_Massage_Apple();
  void Drop_Massage_Churu();
  void Drop_Hair_Apple();
  void Drop_Hair_Churu();
  void Drop_Hair_Wool();

  // Departure, cancellation and the stand visit (guest_departure.cpp).
  void Complete_Massage();
  void Complete_Hair();
  void Cancled();
  void Cancled_Hair();
  void Massage_OutPath();
  void Massage_Door_Exit();
  void Exit_Hair();
  void Hair_Door_Exit();
  void Enter_Salestand();
  void Behaviour_Move_Salestand();
  void Behaviour_Salestand();
  void Exit_Salestand();
  // True when a slot of the stand holds a wig; a slot with a wig id and no wigs is emptied (logged).
  bool Check_Salestand();
  void GetReport_GuestAngry();
  void GetRand_Report_CancleService();
  void GetRand_Report_CompleteService();
  void GetRand_Report_CutService();
  void GetReport_BuyWig();
  void GetRand_Report_Coconut_Salestand();
  // The end of the exit walk: back in the pool.
  void Exit_Guest();
  // The departure routines (started by the entry points above; `Cancle_Shop_Exit` by nothing).
  engine::Routine Exit_Massage();
  engine::Routine Completed_Hair();
  engine::Routine Cancle_Massage();
  engine::Routine Cancle_Hair();
  engine::Routine Cancle_Shop_Exit();

  // The seat as it was when its service ended: its object id, number, service (the massage
  // skill's position, or 0 cut, 1 perm, 2 shampoo) and place. Copied at `Complete_*`, so the
  // payment 0.3 s later never depends on what the seat does meanwhile.
  struct Served_Seat {
    int id = 0;
    int num = 0;
    int service = -1;
    engine::Vec3 at;
  };
  Served_Seat served;
  int departure_serial = 0;  // this departure's entry in the visit log

  void set_tap_area(bool on);
  bool tap_area_on() const;

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent&) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 protected:
  void start() override;
  // The promotion marker is drawn just behind the body, whatever its sorting.
  void fixed_update(double dt) override;
  void on_disable() override;

 private:
  // Walks a path of `list` (its name for the dump) and runs `then` at the end.
  void walk_on(const char* list, const std::vector<Data_Path*>& paths, int entry, void (Guest_BehaviourTree::*then)(),
               double speed = 1);
  // Departure helpers (guest_departure.cpp).
  void copy_seat(bool massage);
  void begin_departure(const char* how);
  void count_report(int position);
  void hair_out_walk();
  // The guest animator's pose bools: "Massage" and "Hair" (on the table, in the chair), "Walk",
  // "Angry" (with the angry mark, which show_angry shows) and "Happy" (leaving after paying).
  void set_pose(const char* pose, bool on);
  void show_angry(bool on);
  engine::Routine loiter(double pause, bool last);
  engine::Routine cancelled(bool massage);
  // Payment helpers (guest_payment.cpp).
  void pay_apple(bool massage);
  void pay_churu(bool massage);
  void second_apple(bool massage);
  void pay_wig(int wig_id, int lv);
  template <class Kind>
  typename Kind::Row* serving_row() const;
  // The body sprite's sorting, through the game manager.
  void sort_body(const char* layer, int order);
  // The animation set of a look; one beyond the sets takes set 0 (logged).
  void set_look(int sprite_num);
  bool roll_report() const;
  engine::Routine Prepared_Massage();
  engine::Routine Prepared_Hair();
  engine::Routine Auto_Delay();
  void start_auto_delay();
  void start_massage(bool reserved);
  void start_cut(bool reserved);
  void start_perm_shampoo(bool automatic);
  bool start_hair(bool automatic);
  bool skill_learned();
  // The toast of a text key (02 with the skill's name).
  void toast(const std::string& key, const std::string& arg = {});
  // The table's chosen skill row, or nullptr.
  const Data_Skill_Massage* table_skill() const;
  template <class Kind>
  typename Kind::Row* choose_staff();
  // The tap area, found on the object when the design names none.
  engine::Collider2D* tap_collider();

  int incharge_index_ = -1;  // the `index` of the chosen staff row
  // The promotion marker's sprite, found once per marker object (asked every fixed step).
  engine::GameObject* marker_of_ = nullptr;
  engine::SpriteRenderer* marker_sprite_ = nullptr;
};

}  // namespace pawspa
