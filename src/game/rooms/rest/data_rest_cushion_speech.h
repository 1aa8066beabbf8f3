#pragma once
// Data_Rest_Cushion_Speech: the speech bubble over a resting staff member. The cushion's time
// mirror tells it who rests. A press selects it; the release opens the speech window on that
// staff member (its portrait, name and a resting line) and hides the bubble until the next
// speech roll; leaving always ends the selection.
#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace pawspa {

class Data_Rest_Cushion;
struct Data_Staff_Hair;
struct Data_Staff_Massage;

class Data_Rest_Cushion_Speech final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr int kSpeechSound = 34;  // Rest_SpeechBox

  Data_Rest_Cushion* data_cushion = nullptr;
  int staff_type = 0;  // 0 massage staff, 1 hair staff
  // The resting staff row, written at every time mirror (the lists keep their rows for the run).
  const Data_Staff_Massage* staff_massage = nullptr;
  const Data_Staff_Hair* staff_hair = nullptr;

  void on_pointer_down(const engine::PointerEvent& e) override;
  void on_pointer_up(const engine::PointerEvent& e) override;
  void on_pointer_exit(const engine::PointerEvent& e) override;
};

}  // namespace pawspa
