/*
 * Opens the report book on a release and counts the openings inside a time window. The release
 * raises Count_Pc, which sets the clock in fixed_update going; once kWindow has passed, the clock
 * clears both fields.
 */
#include "game/rooms/rest/data_rest_pc.h"

#include "engine/ui/popup.h"
#include "game/collection/ui_report.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/game_events.h"
#include "game/rooms/shared/room_taps.h"

namespace pawspa {

void Data_Rest_PC::fixed_update(double dt) {
  // With nothing counted the clock stands still, so the window begins at the first opening.
  if (Count_Pc <= 0) return;
  Count_Time += static_cast<float>(dt);
  if (Count_Time < kWindow) return;
  Count_Pc = 0;
  Count_Time = 0;
}

void Data_Rest_PC::on_pointer_down(const engine::PointerEvent&) { room_taps::pressed(object()); }

void Data_Rest_PC::on_pointer_exit(const engine::PointerEvent&) { room_taps::left_any(object()); }

void Data_Rest_PC::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  if (room_taps::release_acts(object(), e) && gm->isGameInitialize) {
    if (auto* sound = SoundManager::instance(w)) sound->SFX_Sound(kOpenSound);
    engine::Popup* popup = engine::popups(w).show(kReportPopup);
    if (auto* book = popup ? popup->window<UI_Report>() : nullptr) book->Open_Report();
    if (auto* resources = ResourcesManager::instance(w)) resources->SortLayer_Resources(0);
    // Tested for equality, so a sixth opening in the same window does not report again.
    if (++Count_Pc == kOpenings) Get_Report(w, kReport);
  }
  gm->UnSelect_Scale(object());
}

}  // namespace pawspa
