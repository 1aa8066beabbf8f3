#pragma once
// Data_Hair_Chair: one of the salon's four chairs. Bought or not (the equipped look, the first
// purchase, the taps on an unbought chair that open the facility shop at its category), it serves
// one guest at a time with the service drawn when the guest sits: a cut by a hair staff member
// (120 / (speed + 1) s, at least 5), a perm or a shampoo (120 s, nobody needed). It runs the
// timer with its bar, a 2.5 s double-speed reaction on a tap, the staff's speech bubbles, the
// reservation icon of a cut waiting for staff, the perm report's tap count, and hands the guest
// back at the end. Setup and taps are in data_hair_chair.cpp, the service in hair_chair_service.cpp.
// Object_Perm_Machine turns the perm hood.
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

struct Data_Staff_Hair;

class Object_Perm_Machine final : public engine::Component {
 public:
  static constexpr float kPermSpeed = 40;
  static constexpr float kReactionSpeed = 720;
  float rotate_speed = kPermSpeed;

 protected:
  void fixed_update(double dt) override;
};

class Data_Hair_Chair final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kServiceSeconds = 120;
  static constexpr float kMinCutSeconds = 5;
  static constexpr double kReactionSeconds = 2.5;
  static constexpr int kReactionSpeed = 2;
  static constexpr int kHardWorkingSpeed = 4;
  static constexpr double kCutReactionAnimatorSpeed = 3;
  static constexpr int kReactionSpeechDraws = 20;  // 0 or 1 of 0..19 speaks
  static constexpr double kSpeechSeconds = 5;
  static constexpr double kSpeechScale = 0.7;
  static constexpr int kCutReactionSound = 2;
  static constexpr int kPermStartSound = 18;
  static constexpr int kPermReactionSound = 19;
  static constexpr int kShampooStartSound = 20;
  static constexpr int kShampooReactionSound = 21;
  static constexpr int kSpeechSound = 29;
  static constexpr int kHairServed = 16;     // achievement code
  static constexpr int kHairServedDaily = 9;  // daily quest code
  static constexpr int kPermShampooQuest = 101;
  static constexpr int kCutQuest = 104;
  static constexpr int kPermReport = 20;
  static constexpr int kPermReportTaps = 10;
  static constexpr const char* kFacilityPopup = "UI-Popup_Facility";

  engine::GameObject* Guest = nullptr;
  std::string Guest_Size;
  int id = 20200;
  int apple_value = 0;
  bool isEnable = false;
  bool isEmpty = true;
  bool isWorking = false;
  std::vector<engine::Vec3> SitDown_Postion;  // the first is where the guest sits
  // Where the guest sits (also before the chair's first frame has filled the list).
  engine::Vec3 First_Seat() const;
  int speed = 1;
  int hairType = 0;
  engine::GameObject* Behaviour_Hair = nullptr;
  int Behaviour_Skill_Id = 0;  // 0 cut, 1 perm, 2 shampoo; kept after the service
  engine::SpriteRenderer* Behaviour_Skill = nullptr;
  std::vector<std::string> Behaviour_Skill_Icon;  // cut, perm, shampoo
  engine::GameObject* Cut_Gown = nullptr;
  engine::SpriteRenderer* Cut_Table = nullptr;
  engine::GameObject* Cloud_Effect = nullptr;
  engine::GameObject* HardWorking_Effect = nullptr;
  engine::GameObject* Perm_Gown = nullptr;
  engine::GameObject* Perm_Object = nullptr;
  engine::GameObject* Perm_Machine = nullptr;
  engine::GameObject* Perm_Smoke = nullptr;
  engine::GameObject* Shampoo_Gown = nullptr;
  engine::GameObject* Shampoo_Object = nullptr;
  engine::GameObject* Shampoo_Anim = nullptr;
  engine::GameObject* Shampoo_Effect = nullptr;
  engine::GameObject* Timer = nullptr;
  engine::Image* timer = nullptr;
  float curTime = 0;
  float MaxTime = 60;
  engine::GameObject* Cut_Staff = nullptr;
  std::vector<AssetRef> Anim_HairStaff;
  Data_Staff_Hair* InCharge_Staff = nullptr;
  bool isReaction = false;
  engine::GameObject* Speech_Box = nullptr;
  engine::Label* Speech_Text = nullptr;
  engine::GameObject* m_Light = nullptr;
  engine::GameObject* Reservation_Icon = nullptr;
  bool isReport = false;
  int report_count = 0;
  engine::SpriteRenderer* Chair_Picture = nullptr;  // the chair's own picture
  engine::Collider2D* Collider = nullptr;            // the chair's tap area

  // The cut's time for a staff speed.
  static float Cut_Time(double staff_speed);

  void Init_Hair_Chair();
  void Equip_HairChair();
  std::vector<Data_HairObject> Get_CutData() const;
  void Buy_Chair();
  void Prepare_Hair_Cut();
  void Select_Behaviour();
  void Reservation_Hair();
  void Working_Hair_Cut(Data_Staff_Hair& staff);
  void Working_Hair_PermShampoo();
  void Work_Reaction();
  void Complete_Hair();
  void Cancle_Hair();
  void Hard_Working();
  void Speech();
  void Reaction_Speech();
  std::optional<std::string> Rand_Speech();
  void Reaction_Speech_Off();
  void Speech_Off();
  void Report_Count();

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent&) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 protected:
  void start() override;
  void fixed_update(double dt) override;

 private:
  engine::Routine Reaction();
  // The reaction column of the service (also `Hard_Working`'s); `speech` rolls a cut's line.
  void react(bool speech);
  void end_reaction();
  void show_speech(bool counted);
  void set_tap_area(bool on);
  void hide_service();
  void release();
  void count_start(int quest);
  const Data_Staff_Hair* serving_staff() const;
};

}  // namespace pawspa
