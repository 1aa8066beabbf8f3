/*
 * Starts the tweens of the icon and speech bubble over a seat. Each function first ends the tweens
 * already running on its object, so a repeated call does not leave two of them moving it.
 */
#include "game/rooms/shared/seat_bubbles.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/ui.h"
#include "game/core/sound_manager.h"
#include "game/text/json_text_data.h"

namespace pawspa {

void Bob_Reservation_Icon(engine::GameObject& icon, const engine::Vec3& start, double top, double seconds) {
  icon.set_active(true);
  engine::TweenManager::of(icon.world()).kill(&icon);
  // Put back to the start because a bob that was cut short can leave the icon anywhere on its
  // path.
  icon.transform().local_position = start;
  engine::move_local_y(icon, top, seconds).set_ease(engine::Ease::linear).set_loops(engine::kEndless, engine::LoopType::yoyo);
}

void Show_Speech_Bubble(engine::GameObject* box, engine::Label* text, const std::optional<std::string>& key, int sound,
                        double scale, double seconds, std::function<void()> ended, engine::World& w) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(sound);
  // Without a box only the sound plays, and `ended` is not called.
  if (!box) return;
  engine::TweenManager::of(w).kill(box);
  box->set_active(true);
  if (key && text) {
    if (auto* texts = Json_TextData::instance(w)) text->set_text(texts->GetTextData(*key));
  }
  engine::scale(*box, engine::Vec3{scale, scale, 0}, seconds).on_complete(std::move(ended));
}

}  // namespace pawspa
