#pragma once
// Data_Rest_PC: the rest room's computer. A release on it (once play has started) opens the
// report book; opening it five times within the minute that starts with the first opening
// counts report 38 once. The minute runs on every fixed step, also before start-up ends.
#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace pawspa {

class Data_Rest_PC final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr const char* kReportPopup = "UI-Popup_Report";
  static constexpr int kOpenSound = 7;  // Pc_Open
  static constexpr int kOpenings = 5;
  static constexpr int kReport = 38;
  static constexpr float kWindow = 60.0f;

  int Count_Pc = 0;       // openings counted in the current minute
  float Count_Time = 0;   // seconds since the first of them

  void on_pointer_down(const engine::PointerEvent& e) override;
  void on_pointer_up(const engine::PointerEvent& e) override;
  void on_pointer_exit(const engine::PointerEvent& e) override;

 protected:
  void start() override { Count_Pc = 0; }
  void fixed_update(double dt) override;
};

}  // namespace pawspa
