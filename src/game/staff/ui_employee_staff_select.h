#pragma once
// UI_Employee_Staff_Select: the hire desk in the rest room. A click on it opens the hire window
// (in the room view only); leaving the desk during a press clears the selection, so a release
// afterwards opens nothing.
#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace pawspa {

class UI_Employee_Staff_Select final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr int kQuestHire = 109;
  static constexpr int kQuestGift = 102;

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_click(const engine::PointerEvent&) override;
  void on_pointer_exit(const engine::PointerEvent&) override;
  void Open_Employee_Staff();
};

}  // namespace pawspa
