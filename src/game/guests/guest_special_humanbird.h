#pragma once
// The promoter special guest with its partner and its offer popup. The promoter walks in, stands
// mirrored with its tap hint; a tap opens its first story (1000) while unseen, else its loop story
// (1100), whose end shows the offer "UI-Popup_Special_Humanbird". Declining sends it away; the
// advertisement starts the promotion event (SpecialGuestManager), during which the partner stands
// beside it, and at whose end both walk out. Its leave starts the promoter's 180 s cool-down.
#include "engine/core/world.h"
#include "game/guests/special_guest_pattern.h"

namespace engine {
class Button;
class ComponentFactory;
}  // namespace engine

namespace pawspa {

class Guest_Special_HumanBird final : public Special_Guest_Pattern {
 public:
  static constexpr const char* kOfferPopup = "UI-Popup_Special_Humanbird";
  static constexpr double kCoolSeconds = 180;

  Guest_Special_HumanBird() : Special_Guest_Pattern("HumanBird") {}
  // The pool's promoter, or nullptr.
  static Guest_Special_HumanBird* instance(engine::World& world);

  // Tap area off and the offer shown; a promoter whose offer cannot be shown leaves.
  void Popup_Special_Promote();

 protected:
  void Tap_Action() override;
  void on_leave() override;
};

// The offer popup's window.
class UI_SpecialGuest_Humanbird final : public UI_Special_Offer {
 public:
  void Special_Cancle();
  void Special_Promote();
};

// The promoter's partner, shown beside it during the promotion event.
class UI_SpecialGuest_Humanbird_Partner final : public engine::Component {
 public:
  engine::GameObject* Cloud_Effect = nullptr;

  void Active_Partner();
  void Exit_Path();
  void Door_Exit();
  void Exit_Complete();
};

// "Guest_Special_HumanBird" {sprite, tap_area, animator, Point}, "UI_SpecialGuest_Humanbird"
// {Btn_Cancle, Btn_Ads}, "UI_SpecialGuest_Humanbird_Partner" {Cloud_Effect}.
void register_humanbird_components(engine::ComponentFactory& factory);

}  // namespace pawspa
