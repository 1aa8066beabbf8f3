/*
 * Tracks popup visibility as a list of names and supplies a StandInPopups when the world has no
 * PopupPort service yet.
 */
#include "game/core/popup_port.h"

#include <algorithm>
#include <memory>

#include "engine/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

StandInPopups::StandInPopups(engine::World& world) : world_(world) {
  templates = {"UI-Popup_Attendance", "UI-Popup_GameExit", "UI-Popup_NeedInternet", "UI-Popup_Block"};
}

bool StandInPopups::show(const std::string& name) {
  if (!templates.contains(name)) return false;
  // A popup that is already visible keeps its place and is not listed twice.
  if (!is_visible(name)) visible.push_back(name);
  trace_call(world_, "popup.show " + name);
  return true;
}

void StandInPopups::hide(const std::string& name) {
  std::erase(visible, name);
}

bool StandInPopups::is_visible(const std::string& name) const {
  return std::find(visible.begin(), visible.end(), name) != visible.end();
}

PopupPort& popups(engine::World& world) {
  if (auto* p = world.service<PopupPort>()) return *p;
  auto made = std::make_shared<StandInPopups>(world);
  // The returned reference relies on the world keeping this shared pointer, since the local one
  // ends with the function.
  world.provide<PopupPort>(made);
  return *made;
}

}  // namespace pawspa
