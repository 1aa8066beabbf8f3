#pragma once
// One litter pile (a copy of the litter pool). A press released over it while no popup is
// visible cleans it: the cleaning sound, report 34 for the look numbered 5, a cloud puff, one
// pile less in the player's record (never below 0, saved), an achievement and a daily-quest
// event, and the pile hides, which returns it to its pool.
#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace pawspa {

class Data_Trash final : public engine::Component, public engine::PointerHandler {
 public:
  int trash_type = 0;  // the index of its look in ItemManager.Trash_Sprites

  void Clean_Trash();
  void GetReport_DetectiveTrio();

 protected:
  void on_pointer_click(const engine::PointerEvent&) override;
};

}  // namespace pawspa
