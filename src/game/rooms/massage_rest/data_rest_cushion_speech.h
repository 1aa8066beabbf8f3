#pragma once
// Data_Rest_Cushion_Speech: the speech bubble over a resting staff member. The cushion's time
// mirror tells it who rests; reading the bubble (its taps and window) comes with the rest room's
// taps.
#include "engine/core/world.h"

namespace pawspa {

class Data_Rest_Cushion;
struct Data_Staff_Hair;
struct Data_Staff_Massage;

class Data_Rest_Cushion_Speech final : public engine::Component {
 public:
  Data_Rest_Cushion* data_cushion = nullptr;
  int staff_type = 0;  // 0 massage staff, 1 hair staff
  // The resting staff row, written at every time mirror (the lists keep their rows for the run).
  const Data_Staff_Massage* staff_massage = nullptr;
  const Data_Staff_Hair* staff_hair = nullptr;
};

}  // namespace pawspa
