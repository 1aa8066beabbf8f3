/*
 * Draws timing text through a GUI pass that exists only while the component is enabled. Fixed
 * steps feed deltaTime, OnGUI derives the figures from it, and a routine started in awake resets
 * the worst rate.
 */
#include "game/developer/frame_checker.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/render.h"
#include "game/boot/backend_auth.h"

namespace pawspa {

// Infinity and NaN are spelled out because printf's own words for them differ. A GUI pass before
// the first fixed step divides by zero and shows "Infinity".
std::string one_decimal(double value) {
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (std::isnan(value)) return "NaN";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", value);
  return buf;
}

void FrameChecker::awake() {
  const auto& screen = engine::render_model(world());
  const int w = screen.screen_width();
  const int h = screen.screen_height();
  // Integer arithmetic drops the fraction: a height of 1080 gives a 43 unit strip and a font size
  // of 21.
  rect = {0, 0, static_cast<double>(w), static_cast<double>(h * 4 / 100)};
  style.font_size = h * 2 / 100;
  style.color = {0, 1, 1, 1};
  worstFps = 100;
  start_routine(Reset_Worst(), "FrameChecker.worst");
}

engine::Routine FrameChecker::Reset_Worst() {
  for (;;) {
    co_await engine::wait_seconds(kWorstResetSeconds);
    worstFps = 100;
  }
}

void FrameChecker::on_enable() {
  // Zero means no pass is registered, which keeps a repeated enable from drawing the label twice.
  if (!pass_) pass_ = engine::gui_overlay(world()).add_pass([this] { OnGUI(); });
}

void FrameChecker::on_disable() {
  if (pass_) engine::gui_overlay(world()).remove_pass(pass_);
  pass_ = 0;
}

void FrameChecker::OnGUI() {
  engine::World& w = world();
  const auto& screen = engine::render_model(w);
  msec = deltaTime * 1000;
  fps = 1.0 / deltaTime;
  // The worst rate starts at 100, so a steady 120 still reads "worst : 100.0".
  if (fps < worstFps) worstFps = fps;
  auto* auth = BackendAuth::instance(w);
  text = one_decimal(msec) + "ms (" + one_decimal(fps) + ") // worst : " + one_decimal(worstFps) +
         "\nWidth : " + std::to_string(screen.screen_width()) + " / Height : " + std::to_string(screen.screen_height()) +
         "\nBuild Name : " + (auth ? auth->buildName : std::string());
  engine::gui_overlay(w).label(rect, text, style);
}

}  // namespace pawspa
