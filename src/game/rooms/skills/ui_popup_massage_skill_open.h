#pragma once
// UI_Popup_Massage_Skill_Open: the skill board on the massage room's wall. Its learnable badge
// shows when a skill's honor requirement is met and it is not learned (checked at every honor
// change and after a learning); its upgradeable badge follows the skill table at every fixed
// step once play has started. A tap opens the skill window: in play when nothing else is on
// screen, during the tutorial only while the skill chapter waits for it.
#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace pawspa {

class UI_Popup_Massage_Skill_Open final : public engine::Singleton<UI_Popup_Massage_Skill_Open>,
                                          public engine::PointerHandler {
 public:
  static constexpr int kOpenSound = 17;  // Open_MassageSkill
  static constexpr const char* kPopup = "UI-Popup_Massage_Skill";

  engine::GameObject* skill_notice = nullptr;
  engine::GameObject* skill_upgrade = nullptr;

  // Any skill whose honor requirement the balance meets and that is not learned (get 0).
  bool Check_Learnable_Skill();
  void Check_Open_Skill();

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent& e) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 protected:
  void fixed_update(double dt) override;

 private:
  // The release's two paths; false when it stopped before the end (no window to show).
  bool open_window();
};

}  // namespace pawspa
