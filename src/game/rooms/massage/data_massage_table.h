#pragma once
// Data_MassageTable: one of the massage room's six tables. It is bought or not (the start-up
// look, the first purchase, the equipped mat, the taps on an unbought table that open the
// facility shop on the table's own category), and it serves: the guest behaviour claims it and
// asks it to choose a massage skill, to show a reservation, to start the timed service with a
// staff member and to react to the player's taps; the table counts the service time on every
// fixed step, lets its staff member speak, and hands the guest back when the service ends or is
// called off. The serving side is in massage_service.cpp, the staff speech in
// massage_speech.cpp.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/pointer.h"
#include "game/boot/assets_manager.h"
#include "game/rooms/facility/facility_rows.h"

namespace engine {
class SpriteRenderer;
class Collider2D;
class Image;
class Label;
}  // namespace engine

namespace pawspa {

struct Data_Guest;
struct Data_Staff_Massage;
class Guest_BehaviourTree;

class Data_MassageTable final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kMinServiceSeconds = 5;
  static constexpr float kTutorialServiceSeconds = 2;
  static constexpr int kFootMassageFrom = 10;  // staff looks 10 and above massage feet
  static constexpr double kReactionSeconds = 2.5;
  static constexpr int kReactionSpeed = 2;
  static constexpr double kReactionAnimatorSpeed = 3;
  static constexpr int kReactionSpeechDraws = 20;  // 0 or 1 of 0..19 speaks
  static constexpr double kSpeechSeconds = 5;
  static constexpr double kSpeechScale = 0.7;
  static constexpr int kReactionSound = 2;  // Service_Speed
  static constexpr int kSpeechSound = 29;   // Speech_Box
  static constexpr int kHoneySkill = 21;
  static constexpr int kHoneyReport = 40;
  static constexpr int kMassageServed = 11;       // achievement code
  static constexpr int kMassageServedDaily = 1;   // daily quest code
  static constexpr const char* kFirstMassageEvent = "Tutorial7_FirstMassage";

  engine::GameObject* Guest = nullptr;
  int id = 10100;  // the table's category id: 10100 + 100 * position
  bool isEnable = false;
  bool isEmpty = true;
  engine::Vec3 Bed_Postion;  // where the guest lies
  std::vector<engine::Vec3> Hotdog_Postion;
  std::vector<engine::Vec3> Polibear_Postion;
  int speed = 1;
  engine::GameObject* Cloud_Effect = nullptr;
  engine::GameObject* Behaviour_Massage = nullptr;  // the order bubble
  int Behaviour_Skill_Id = -1;                      // a position in the skill list; kept after the service
  engine::SpriteRenderer* Behaviour_Skill = nullptr;
  engine::SpriteRenderer* Mat = nullptr;
  engine::GameObject* Hand_Massage = nullptr;
  engine::GameObject* Foot_Massage = nullptr;
  engine::GameObject* Skill_Object = nullptr;
  std::vector<AssetRef> Massage_Anims;  // one staff animation per look, copied from the room
  engine::GameObject* HardWorking_Effect = nullptr;
  bool isReaction = false;
  engine::GameObject* Timer = nullptr;
  engine::Image* timer = nullptr;  // the timer's fill
  float curTime = 0;
  float MaxTime = 60;
  bool isWorking = false;
  Data_Staff_Massage* InCharge_Staff = nullptr;
  int InCharge_Staff_Num = -1;
  engine::GameObject* Speech_Box = nullptr;
  engine::Label* Speech_Text = nullptr;
  engine::GameObject* m_Light = nullptr;
  engine::GameObject* Reservation_Icon = nullptr;
  engine::SpriteRenderer* Placeholder = nullptr;  // the unbought table's own look
  engine::Collider2D* Collider = nullptr;         // on only while the table is unbought

  // The service time in seconds for a skill time T, a staff speed s and a guest time g, each
  // first made single precision: max(T / ((s + 1) + g), 5); a quotient that is not a finite
  // number gives the floor too.
  static float Service_Time(double T, double s, double g);

  // Serving (massage_service.cpp).
  // The skill positions a guest may be offered, each as often as it weighs: once for a learned
  // public skill, once more for each favourite naming it (learned or not).
  std::vector<int> Behaviour_Candidates(const Data_Guest& guest) const;
  void Select_Behaviour(const Data_Guest& guest);
  void Select_Behaviour_Tutorial();
  void Reservation_Massage();
  void Working_Massage(Data_Staff_Massage& staff, int num);
  void Work_Reaction();
  void Hard_Working();
  void Complete_Massage();
  void Cancle_Massage();
  int Cur_Guest_State() const;
  int Cur_Guest_Type() const;

  // Staff speech (massage_speech.cpp).
  void Speech();
  void Reaction_Speech();
  void Speech_Off();
  void Reaction_Speech_Off();
  // The text key of one of the serving look's three work lines; none for a look outside the book.
  std::optional<std::string> Rand_Speech();

  // Bought or not (data_massage_table.cpp).
  void Buy_Table();
  void Init_Table();
  void Equip_Mat();
  // The table's slot list of the massage-room object table; empty for an unknown id.
  std::vector<Data_MassageObject> Get_TableData() const;
  void Open_Facility_Massage();

  bool collider_on() const;
  // The guest behaviour of an ordinary guest holding the table, or nullptr.
  Guest_BehaviourTree* ordinary_guest() const;
  // The serving staff member's row in the live staff table (by its number), or nullptr.
  Data_Staff_Massage* serving_staff() const;

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent& e) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 protected:
  void start() override;
  void fixed_update(double dt) override;

 private:
  void set_collider(bool on);
  engine::Routine Reaction();
  // The staff animation object of a look.
  engine::GameObject* staff_object(int look) const;
  // Shows the order bubble with the icon of skill position `position`.
  void show_order(int position);
  void show_speech(bool counted);
  void release(bool cancelled);
};

}  // namespace pawspa
