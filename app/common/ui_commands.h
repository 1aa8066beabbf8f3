#pragma once
// Driver commands that act on the UI and input: taps, presses, typing, keys, swipes, popups;
// and the dump of the visible popups.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace app {

void register_ui_commands(engine::World& world);

// "UI-Popup_X/Panel/Btn" inside a visible popup first, else a path in the scene (from a top object,
// or from inside a design's top object: "MassageRoom/Counter"); null when none.
engine::GameObject* resolve(engine::World& w, const std::string& path);
// Where an object is on the screen (pixels, origin lower-left): a widget's middle, else its
// collider's or position through the camera; empty (with `error`) when no camera shows it.
std::optional<engine::Vec2> screen_point_of(engine::World& w, engine::GameObject& o, std::string& error);
// The point a "tap X Y" or "tap PATH" (also "press PATH") line means; empty with `error`.
std::optional<engine::Vec2> tap_point(engine::World& w, const engine::ScriptLine& l, std::string& error);

// The visible popups in showing order, each with its labels, images, buttons, toggles and input
// fields (active ones, paths relative to the popup).
nlohmann::ordered_json dump_popups(engine::World& world);

}  // namespace app
