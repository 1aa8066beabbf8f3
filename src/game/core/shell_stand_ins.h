#pragma once
// Stand-ins for what the HUD, the camera and the main menu call of managers and windows that are
// not built yet: each records its call in the world's call trace and does nothing else. The
// windows are registered as design components so that a popup design (a test's, or a later
// window's first draft) can carry them. Each piece goes when its owner is built:
//   - `UI_Popup_Attendance` (attendance).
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

class UI_Popup_Attendance final : public StandInWindow {
 public:
  void Read_Attendance() { record("UI_Popup_Attendance", "Read_Attendance"); }
};

void register_shell_stand_ins(engine::ComponentFactory& factory);

}  // namespace pawspa
