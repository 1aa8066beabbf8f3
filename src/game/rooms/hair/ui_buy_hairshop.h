#pragma once
// UI_Buy_Hairshop: the closed salon's purchase sign. Its label shows the sign's text; a press
// selects it (no popup showing), a release plays the touch sound and, on the selected sign with
// no popup showing, asks the salon to be bought.
#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace engine {
class Label;
}

namespace pawspa {

class UI_Buy_Hairshop final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr const char* kSignText = "Hair_Open_Sign";
  engine::Label* buy_text = nullptr;

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent&) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 protected:
  void start() override;
};

}  // namespace pawspa
