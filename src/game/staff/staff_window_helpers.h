#pragma once
// What the hire windows share: the loaded tables, texts by key, toasts, sounds and buttons.
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class SavedTables;

namespace staff_ui {

SavedTables* tables(engine::World& w);
std::string text(engine::World& w, const std::string& key);
void toast(engine::World& w, const std::string& key);
void sound(engine::World& w, int id);
// Runs `fn` on a click of `obj`'s button (nothing when it has none).
void on_click(engine::GameObject* obj, std::function<void()> fn);
void on_press(engine::GameObject* obj, std::function<void()> fn);
bool game_initialised(engine::World& w);

}  // namespace staff_ui
}  // namespace pawspa
