#pragma once
// Stand-ins for what the HUD, the camera and the main menu call of managers and windows that are
// not built yet: each records its call in the world's call trace and does nothing else. The
// windows are registered as design components so that a popup design (a test's, or a later
// window's first draft) can carry them. Each piece goes when its owner is built:
//   - `UI_Facility` (the facility shop), `UI_Popup_Attendance` (attendance).
#include <string>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {


// The shell's requests to the SDK bridge, in one place: interstitial and native-picture requests
// (which change nothing in the game) and the analytics hook with an analytics id by position.
void sdk_interstitial(engine::World& world, int request);
void sdk_native(engine::World& world, int request);
void sdk_hide_native(engine::World& world, int request);
void sdk_you_meng(engine::World& world, const std::string& id, const std::string& name);
std::string analytics_id(int position);

// A window that records every call made on it as "<class>.<operation>".
class StandInWindow : public engine::Component {
 protected:
  void record(const std::string& class_name, const std::string& operation) {
    trace_call(world(), class_name + "." + operation);
  }
};

class UI_Facility final : public StandInWindow {
 public:
  void Select_Menu(int num) { call("Select_Menu(" + std::to_string(num) + ")"); }
  void Go_Menu_Detail_Massage(int id) { call("Go_Menu_Detail_Massage(" + std::to_string(id) + ")"); }
  void Go_Menu_Detail_Restroom(int id) { call("Go_Menu_Detail_Restroom(" + std::to_string(id) + ")"); }
  void GuideQuest_MassageMat_02() { call("GuideQuest_MassageMat_02"); }
  void GuideQuest_MassageCounter() { call("GuideQuest_MassageCounter"); }
  void GuideQuest_MassageWindow() { call("GuideQuest_MassageWindow"); }
  void GuideQuest_RestBookCase() { call("GuideQuest_RestBookCase"); }
  void GuideQuest_MassageMat_03() { call("GuideQuest_MassageMat_03"); }
  void GuideQuest_MassageFrame() { call("GuideQuest_MassageFrame"); }
  void GuideQuest_RestSnackBar() { call("GuideQuest_RestSnackBar"); }
  void GuideQuest_RestSecondCushion() { call("GuideQuest_RestSecondCushion"); }
  void LunaQuest_MassageMat_01_Bread() { call("LunaQuest_MassageMat_01_Bread"); }
  void LunaQuest_Cushion_01_Box() { call("LunaQuest_Cushion_01_Box"); }
  void LunaQuest_Rug_01_BodyScrub() { call("LunaQuest_Rug_01_BodyScrub"); }
  void LunaQuest_MassageCounter_HighGrade() { call("LunaQuest_MassageCounter_HighGrade"); }
  void LunaQuest_RestroomCarpet_01_PebbleGarden() { call("LunaQuest_RestroomCarpet_01_PebbleGarden"); }
  void LunaQuest_MassageProp_01_CatBalloon() { call("LunaQuest_MassageProp_01_CatBalloon"); }
  void AilyQuest_HairChiar_01() { call("AilyQuest_HairChiar_01"); }
  void AilyQuest_HairMirror_01() { call("AilyQuest_HairMirror_01"); }
  void AilyQuest_Salestand_01() { call("AilyQuest_Salestand_01"); }
  void AilyQuest_Train_01() { call("AilyQuest_Train_01"); }

 private:
  void call(const std::string& op) { record("UI_Facility", op); }
};

class UI_Popup_Attendance final : public StandInWindow {
 public:
  void Read_Attendance() { record("UI_Popup_Attendance", "Read_Attendance"); }
};

void register_shell_stand_ins(engine::ComponentFactory& factory);

}  // namespace pawspa
