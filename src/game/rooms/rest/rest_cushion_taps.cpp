// A cushion's taps and the windows they open, and the honor its read speech bubble drops.
#include "engine/ui/popup.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/core/pickup_drop.h"
#include "game/core/sound_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/shared/room_taps.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/sdk_manager.h"
#include "game/services/sdk_messages.h"
#include "game/staff/ui_staff_detail.h"
#include "game/staff/ui_staff_rest.h"

namespace pawspa {

namespace {


constexpr const char* kRestShownEvent = "RestUI_show";

// A tutorial chapter is open until its first row is marked done.
bool chapter_open(const std::vector<Data_Tutorial>& chapter) { return chapter.empty() || chapter.front().Tutorial_Get == 0; }

// Detail must offer kPopupName and a staff_num field. Nothing happens if the popup does not show
// or holds another window type.
template <class Detail>
void open_detail(engine::World& w, int staff_num) {
  engine::Popup* popup = engine::popups(w).show(Detail::kPopupName);
  if (auto* detail = popup ? popup->window<Detail>() : nullptr) detail->staff_num = staff_num;
}

}  // namespace

// The random amount is rounded to single precision and widened again, so the dropped value is one
// a float can hold. When the drop fails, the amount is only logged and not paid in another way.
void Data_Rest_Cushion::Drop_Honor() {
  engine::World& w = world();
  const double value = static_cast<double>(static_cast<float>(w.random().real(kHonorLow, kHonorHigh)));
  const engine::Vec3 at = object().position();
  if (!Drop_Rest_Honor(w, {at, at}, id, value))
    w.log().warning("cushion " + std::to_string(id) + ": no free honor pick-up in the pool; the drop of " +
                    std::to_string(value) + " honor is skipped");
}

// Staff_Type decides which list Staff_Id refers to; any other text opens nothing.
void Data_Rest_Cushion::Open_Rest_Staff_Detail() {
  engine::World& w = world();
  if (Staff_Type == "Massage") open_detail<UI_Staff_Massage_Detail>(w, Staff_Id);
  else if (Staff_Type == "Hair") open_detail<UI_Staff_Hair_Detail>(w, Staff_Id);
}

void Data_Rest_Cushion::Open_Facility_Restroom_Cushion() {
  auto& popups = engine::popups(world());
  // Existence is asked first, so show is not called for a shop popup that is not there.
  engine::Popup* popup = popups.exists(UI_Facility::kPopup) ? popups.show(UI_Facility::kPopup) : nullptr;
  auto* shop = popup ? popup->window<UI_Facility>() : nullptr;
  if (!shop) return;
  // The tab is chosen before the jump to this cushion's entry, which is given by index, not by id.
  shop->Select_Menu(kShopTab);
  shop->Go_Menu_Detail_Restroom(index);
}

// The release tests isTutorial again, so a tutorial that begins between press and release still
// blocks the action.
void Data_Rest_Cushion::on_pointer_down(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  if (gm && !gm->isTutorial) room_taps::pressed(object());
}

void Data_Rest_Cushion::on_pointer_exit(const engine::PointerEvent&) { room_taps::left(object()); }

// One accepted release has three outcomes: a bought, empty cushion opens the staff choice, an
// occupied one opens the detail of its staff member, and an unbought one opens the shop once play
// has started.
void Data_Rest_Cushion::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  // Worked out once before any window opens, so a popup shown below cannot change which branch is
  // taken. Select_Guest must still be this object.
  const bool acts = e.over && gm->Select_Guest == &object() && !any_popup_visible(w) && !gm->isTutorial && !gm->isStory;
  auto* jm = JsonManager::instance(w);
  const SavedTables* t = jm ? jm->tables() : nullptr;
  auto* tm = TutorialManager::instance(w);
  if (acts && isEnable && isEmpty) {
    engine::Popup* popup = engine::popups(w).show(UI_Staff_Rest::kPopup);
    if (auto* window = popup ? popup->window<UI_Staff_Rest>() : nullptr) {
      // The window learns its cushion before Initialize_Popup runs.
      window->cushion_num = id;
      window->Initialize_Popup();
    }
    if (auto* sdk = SdkManager::instance(w)) sdk->ShowYouMeng(Consts::strId[1], kRestShownEvent);
    // The tutorial moves on only after the window was requested, and only while the first row of
    // its chapter is not marked done.
    if (tm && t && chapter_open(t->tutorial.Tutorial_Rest)) tm->Tutorial_Rest_Step6();
  } else if (acts && isEnable) {
    // While the tutorial canvas is visible, the tap on an occupied cushion is swallowed here and
    // does not fall through to the shop branch.
    if (!(gm->Tutorial_Canvas && gm->Tutorial_Canvas->active_in_hierarchy())) {
      if (auto* sound = SoundManager::instance(w)) sound->SFX_Sound(kTouchSound);
      Open_Rest_Staff_Detail();
      if (tm && t && chapter_open(t->tutorial.Tutorial_Rest_Instant)) tm->Tutorial_Rest_Instant_Step2();
    }
  } else if (acts && gm->isGameInitialize) {
    Open_Facility_Restroom_Cushion();
  }
  // Reached by refused releases too: the guide arrows of all cushions go out and the selection
  // ends.
  if (auto* room = RestManager::instance(w)) room->Unactive_GuideArrow();
  gm->UnSelect_Scale(object());
}

}  // namespace pawspa
