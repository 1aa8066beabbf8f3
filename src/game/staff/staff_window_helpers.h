#pragma once
// What the staff windows share: the loaded tables, texts by key, toasts, sounds and buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class SavedTables;
struct RoomPicture;

namespace staff_ui {

SavedTables* tables(engine::World& w);
std::string text(engine::World& w, const std::string& key);
void toast(engine::World& w, const std::string& key);
void sound(engine::World& w, int id);
// Runs `fn` on a click of `obj`'s button (nothing when it has none).
void on_click(engine::GameObject* obj, std::function<void()> fn);
void on_press(engine::GameObject* obj, std::function<void()> fn);
bool game_initialised(engine::World& w);
// Null-safe shows and texts of a window's parts.
inline void set_active(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}
inline void set_text(engine::Label* l, std::string t) {
  if (l) l->set_text(std::move(t));
}
// A window's guide arrow shown at (x, y), bobbing to end_y and back over 0.7 s without end (any
// running tween on it stopped first).
void bob_arrow(engine::GameObject* arrow, double x, double y, double end_y);
// A tiredness band's mood picture and gauge colour; band -1 changes nothing.
void draw_band(engine::World& w, int band, engine::Image* mood, engine::Image* gauge,
               const std::vector<engine::Color>& colours);
// Picture `look` of a portrait list on `icon`, sized to the picture (nothing outside the list).
void show_portrait(engine::Image* icon, const std::vector<RoomPicture>& list, int look);

}  // namespace staff_ui
}  // namespace pawspa
