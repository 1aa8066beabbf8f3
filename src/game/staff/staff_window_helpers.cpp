/*
 * Wraps the lookups and part updates that the staff windows repeat, and does nothing or falls back
 * when a manager, object or component is missing. Messages run through a chain: toast asks text
 * for the wording of a key and passes the result to the game manager. The picture helpers check
 * their index against the list before they touch an image.
 */
#include "game/staff/staff_window_helpers.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "game/boot/assets_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"

namespace pawspa::staff_ui {

SavedTables* tables(engine::World& w) {
  auto* jm = JsonManager::instance(w);
  return jm ? jm->tables() : nullptr;
}

// Without the text data the key itself is returned, so the caller still has something to show.
std::string text(engine::World& w, const std::string& key) {
  auto* texts = Json_TextData::instance(w);
  return texts ? texts->GetTextData(key) : key;
}

void toast(engine::World& w, const std::string& key) {
  if (auto* gm = GameManager::instance(w)) gm->Send_System_Message(text(w, key));
}

void sound(engine::World& w, int id) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(id);
}

void on_click(engine::GameObject* obj, std::function<void()> fn) {
  if (auto* b = obj ? obj->get_component<engine::Button>() : nullptr) b->on_click.add(std::move(fn));
}

void bob_arrow(engine::GameObject* arrow, double x, double y, double end_y) {
  if (!arrow) return;
  arrow->set_active(true);
  // An earlier endless tween would go on moving the arrow, so it is stopped before the start
  // position is set.
  engine::kill_tweens(*arrow);
  arrow->transform().local_position = {x, y, 0};
  engine::move_local_y(*arrow, end_y, 0.7)
      .set_ease(engine::Ease::linear)
      .set_loops(engine::kEndless, engine::LoopType::yoyo);
}

void on_press(engine::GameObject* obj, std::function<void()> fn) {
  if (auto* b = obj ? obj->get_component<engine::Button>() : nullptr) b->on_press.add(std::move(fn));
}

bool game_initialised(engine::World& w) {
  auto* gm = GameManager::instance(w);
  return gm && gm->isGameInitialize;
}

void draw_band(engine::World& w, int band, engine::Image* mood, engine::Image* gauge,
               const std::vector<engine::Color>& colours) {
  if (band < 0 || band > 2) return;
  const auto b = static_cast<std::size_t>(band);
  auto* business = BusinessManager::instance(w);
  // The mood and the gauge are independent: either may be null and the other is still drawn.
  if (mood && business && b < business->Sprite_Staff_Feeling.size()) {
    // The mood faces live in the staff window's atlas.
    if (auto* assets = AssetsManager::instance(w)) mood->sprite_set = assets->spriteAtlas_StaffFeeling.path;
    mood->set_sprite(business->Sprite_Staff_Feeling[b]);
  }
  if (gauge && b < colours.size()) gauge->set_color(colours[b]);
}

void show_portrait(engine::Image* icon, const std::vector<RoomPicture>& list, int look) {
  if (!icon || look < 0 || static_cast<std::size_t>(look) >= list.size()) return;
  const RoomPicture& p = list[static_cast<std::size_t>(look)];
  // The set is assigned before the sprite name, and the native size comes last because it depends
  // on the picture chosen.
  icon->sprite_set = p.sprite_set;
  icon->set_sprite(p.sprite);
  icon->set_native_size();
}

}  // namespace pawspa::staff_ui
