#pragma once
// Stand-in for BusinessManager: records each call in the world's call trace and does nothing else. The
// business staff's work-cycle manager replaces this file.

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class BusinessManager final : public engine::Singleton<BusinessManager> {
 public:
  void Check_OfflineTime() { trace_call(world(), "BusinessManager.Check_OfflineTime"); }
  // The five business staff portraits by list position.
  std::vector<std::string> Sprite_Popup_BusinessStaff = {"Sprite_Popup_BusinessStaff_00", "Sprite_Popup_BusinessStaff_01",
                                                         "Sprite_Popup_BusinessStaff_02", "Sprite_Popup_BusinessStaff_03",
                                                         "Sprite_Popup_BusinessStaff_04"};
  // The mood pictures of the tiredness bands: low, middle, high.
  std::vector<std::string> Sprite_Staff_Feeling = {"Staff_Feeling_00", "Staff_Feeling_01", "Staff_Feeling_02"};
};

}  // namespace pawspa
