#pragma once
// FrameChecker: the frame-time overlay the developer menu's frame-check toggle shows. Each fixed
// step smooths the step time; each GUI pass writes "x.xms (y.y) // worst : z.z", the screen size
// and the build name in cyan at the top of the screen. The worst rate goes back to 100 every 15 s.
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/gui_overlay.h"

namespace pawspa {

class FrameChecker final : public engine::Component {
 public:
  static constexpr double kWorstResetSeconds = 15;

  double deltaTime = 0;
  engine::GuiStyle style;
  engine::Rect rect;
  double msec = 0;
  double fps = 0;
  double worstFps = 100;
  std::string text;

  // One GUI pass: the values and the label.
  void OnGUI();

 protected:
  void awake() override;
  void fixed_update(double dt) override { deltaTime += (dt - deltaTime) * 0.1; }
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Routine Reset_Worst();
  int pass_ = 0;
};

// A number with one decimal, as the overlay shows it ("20.0"; an infinite rate "Infinity").
std::string one_decimal(double value);

}  // namespace pawspa
