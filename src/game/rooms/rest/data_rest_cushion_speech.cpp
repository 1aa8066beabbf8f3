/*
 * Turns taps on the bubble into the speech window. Press and exit only touch the selection; a
 * release that room_taps accepts plays the sound, hands the staff fields to the window and hides
 * the bubble.
 */
#include "game/rooms/rest/data_rest_cushion_speech.h"

#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "game/core/sound_manager.h"
#include "game/rooms/shared/room_taps.h"
#include "game/rooms/rest/ui_popup_rest_speechbox.h"

namespace pawspa {

void Data_Rest_Cushion_Speech::on_pointer_down(const engine::PointerEvent&) { room_taps::pressed(object()); }

void Data_Rest_Cushion_Speech::on_pointer_exit(const engine::PointerEvent&) { room_taps::left_any(object()); }

void Data_Rest_Cushion_Speech::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  if (room_taps::release_acts(object(), e)) {
    if (auto* sound = SoundManager::instance(w)) sound->SFX_Sound(kSpeechSound);
    engine::Popup* popup = engine::popups(w).show(UI_Popup_Rest_SpeechBox::kPopup);
    if (auto* window = popup ? popup->window<UI_Popup_Rest_SpeechBox>() : nullptr) {
      // The fields go in before Show_Speech runs, and only the row matching staff_type is handed
      // over.
      window->data_cushion = data_cushion;
      window->staff_type = staff_type;
      if (staff_type == 1) window->data_staff_hair = staff_hair;
      else if (staff_type == 0) window->data_staff_massage = staff_massage;
      window->Show_Speech();
    }
    // Runs even when the popup gave no window, so an accepted release hides the bubble either way.
    engine::kill_tweens(object());
    object().set_active(false);
  }
  gm->UnSelect_Scale(object());
}

}  // namespace pawspa
