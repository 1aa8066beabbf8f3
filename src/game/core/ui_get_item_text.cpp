/*
 * Both GetText overloads only build the string and hand it to rise, which restarts the label's
 * fade and the object's climb from where the object stands, so Place_At has to come first.
 */
#include "game/core/ui_get_item_text.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "game/core/honor_text.h"
#include "game/core/hud_space.h"

namespace pawspa {

void UI_GetItemText::Place_At(const engine::Vec3& world_point) {
  object().transform().local_position = world_to_canvas_local(object(), world_point);
}

void UI_GetItemText::GetText(int value) { rise("+ " + std::to_string(value)); }

void UI_GetItemText::GetText(double value) { rise("+ " + honor_text(value)); }

void UI_GetItemText::rise(std::string shown) {
  auto& tweens = engine::TweenManager::of(world());
  if (text) {
    tweens.kill(text);
    text->set_alpha(1);
    text->set_text(std::move(shown));
    engine::fade(*text, 0, kRiseSeconds);
  }
  // A climb still running from an earlier use would pull the object along with the new one.
  engine::kill_tweens(object());
  const engine::Vec3 from = object().transform().local_position;
  const double up = world_units_in_canvas(object(), 1.0);
  engine::move_local(object(), {from.x, from.y + up, from.z}, kRiseSeconds)
      .set_ease(engine::Ease::linear)
      .on_complete([this] { Text_Complete(); });
}

void UI_GetItemText::Text_Complete() { object().set_active(false); }

}  // namespace pawspa
