#pragma once
// The guard bear: it walks in and roams its waiting spots; a tap (before it is hired) tells its
// story on the first visit, then offers its service in "UI-Popup_Special_Polibear". Declining
// sends it away; the advertisement hires it for the manager's 300 s, during which it roams its
// service spots and runs at the pests: the hotdog first (when it is after a table), else the
// giraffe on its table, each strike counting as four taps. A strike is its own stored sequence:
// a re-plan during it waits for it to land (its end re-plans), and only the bear's leave stops it.
#include <vector>

#include "engine/core/geometry.h"
#include "engine/tween/tween.h"
#include "game/guests/special_guest_pattern.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class Data_MassageTable;
class Special_Guest_Pest;

class Guest_Special_Polibear final : public Special_Guest_Pattern {
 public:
  static constexpr const char* kOfferPopup = "UI-Popup_Special_Polibear";
  static constexpr double kRunSpeed = 2;
  static constexpr double kRoamSpeed = 0.8;
  static constexpr double kStrikeSeconds = 0.5;

  bool isActive = false;  // hired
  engine::Sequence Attack;  // the strike in progress
  Data_MassageTable* target_table = nullptr;
  std::vector<engine::Vec2> Waiting_Pos;

  Guest_Special_Polibear() : Special_Guest_Pattern("Polibear") {}

  void Invite_Special_Guest() override;
  void Ready_Special_Guest() override;
  void Move_Polibear();
  // Tap area off and the offer shown; a bear whose offer cannot be shown leaves.
  void Popup_Special_Polibeaer();
  void Active_Polibear();
  void Attack_Hotdog();
  void Check_AttackCount();
  void Attack_Giraffe();
  void Check_AttackCount_Giraffe();
  bool striking() const { return Attack.active(); }

 protected:
  void Tap_Action() override;
  bool gate_open() const override;
  void on_leave() override;

 private:
  // A straight move of the bear (a walk, not a strike), then `then`.
  void run_to(const engine::Vec3& to, double speed, double delay, std::function<void()> then);
  // A strike from the table's bear point 0 at entry `k` of the table's `points` and back, then
  // `then`; without a table only a re-plan.
  void strike(std::vector<engine::Vec3> Data_MassageTable::*points, std::size_t k, void (Guest_Special_Polibear::*then)());
  // The strike landed on `pest` (when there is one); then a re-plan.
  void land_on(Special_Guest_Pest* pest);
  engine::Tween step_;
  bool ready_ = false;  // it has walked in
};

// The offer popup's window.
class UI_SpecialGuest_Polibear final : public UI_Special_Offer {
 public:
  void Special_Cancle();
  void Special_Polibear();
};

// "Guest_Special_Polibear" {sprite, tap_area, animator, point, Waiting_Pos},
// "UI_SpecialGuest_Polibear" {Btn_Cancle, Btn_Ads}.
void register_polibear_components(engine::ComponentFactory& factory);

}  // namespace pawspa
