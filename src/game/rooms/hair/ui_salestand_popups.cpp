/*
 * Handles the sales stand's two confirmation windows and the tap on its building site. A completed
 * tap on the site shows the ad popup, whose ad button asks ADManager for the Open_Salestand ad.
 * The purchase popup checks and takes the apples through ResourcesManager, then has HairManager
 * carry out the purchase of the field. The popups wire their buttons in awake, while the site
 * receives pointer events from the engine and relies on the selection kept in GameManager.
 */
#include "game/rooms/hair/ui_salestand_popups.h"

#include "engine/ui/popup.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/shared/room_taps.h"
#include "game/services/ad_manager.h"
#include "game/services/sdk_manager.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

// --- The ad offer ---------------------------------------------------------------------------

void UI_Salestand_Popup_Ad::awake() {
  staff_ui::on_click(Btn_AD, [this] { Salestand_ViewAd(); });
  staff_ui::on_click(Btn_Cancle, [this] { Salestand_Cancle(); });
}

void UI_Salestand_Popup_Ad::start() {
  staff_ui::set_text(Caption, staff_ui::text(world(), kCaptionKey));
  Active_Cancle();
}

// Called from start, so the delay counts from the popup's start. A popup without a cancel button
// has nothing to delay.
void UI_Salestand_Popup_Ad::Active_Cancle() {
  if (!Btn_Cancle) return;
  // No size and, so that no tap reaches it meanwhile, not pressable.
  auto* button = Btn_Cancle->get_component<engine::Button>();
  Btn_Cancle->transform().local_scale = {0, 0, 0};
  if (button) button->interactable = false;
  // The callback reuses the button found above and undoes both changes together, since size alone
  // would bring back a button that ignores taps.
  invoke("Active_Cancle", kCancelDelaySeconds, [this, button] {
    Btn_Cancle->transform().local_scale = {1, 1, 1};
    if (button) button->interactable = true;
  });
}

// This asks for the ad and leaves the popup open; no build time is cut here.
void UI_Salestand_Popup_Ad::Salestand_ViewAd() {
  staff_ui::sound(world(), kTapSound);
  if (auto* ads = ADManager::instance(world())) ads->ViewAD(ADType::Open_Salestand, 0);
}

void UI_Salestand_Popup_Ad::Salestand_Cancle() {
  staff_ui::sound(world(), kTapSound);
  engine::popups(world()).hide(kPopup);
}

// --- The field's purchase -------------------------------------------------------------------

void UI_Salestand_Popup_Buy::awake() {
  staff_ui::on_click(Btn_Buy, [this] { Salestand_Buy(); });
  staff_ui::on_click(Btn_Cancle, [this] { Salestand_Cancle(); });
}

void UI_Salestand_Popup_Buy::Salestand_Buy() {
  engine::World& w = world();
  staff_ui::sound(w, kTapSound);
  auto* res = ResourcesManager::instance(w);
  // A missing ResourcesManager is treated like too few apples. Exactly 100,000 is enough, 99,999
  // is not.
  if (!res || res->Value_Apple < kFieldPrice) {
    staff_ui::toast(w, kAppleText);
  } else {
    res->Update_Apple("-", kFieldPrice, 0);
    if (auto* salon = HairManager::instance(w)) salon->Buy_Salestand_Field();
    if (auto* sdk = SdkManager::instance(w)) sdk->ShowYouMeng(kEvent);
  }
  // The popup closes after a purchase and after the too-few-apples toast alike.
  engine::popups(w).hide(kPopup);
}

void UI_Salestand_Popup_Buy::Salestand_Cancle() {
  staff_ui::sound(world(), kTapSound);
  engine::popups(world()).hide(kPopup);
}

// --- The building site ----------------------------------------------------------------------

void UI_Salestand_OpenTime::on_pointer_down(const engine::PointerEvent&) { room_taps::pressed(object()); }

void UI_Salestand_OpenTime::on_pointer_exit(const engine::PointerEvent&) { room_taps::left(object()); }

void UI_Salestand_OpenTime::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  // The tap counts if the finger is released over the site, the site is still the selected object
  // and no popup is in front of it.
  if (e.over && gm->Select_Guest == &object() && !any_popup_visible(w)) {
    auto& popups = engine::popups(w);
    if (!popups.exists(UI_Salestand_Popup_Ad::kPopup) || !popups.show(UI_Salestand_Popup_Ad::kPopup))
      w.log().warning("the stand's build offer cannot be opened");
  }
  // Every release ends the selection, also when the offer could not be had.
  gm->UnSelect_Scale(object());
}

}  // namespace pawspa
