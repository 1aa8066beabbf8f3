/*
 * Connects the popup's buttons to handlers that play the button sound and then pay out, ask for an
 * ad or just hide the popup. The amount is polled from the user data on each fixed step while the
 * popup is visible, so a change in the stored apples shows without any notification.
 */
#include "game/rooms/counter/ui_popup_counter_reward.h"

#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/tmp_icon.h"
#include "game/services/ad_manager.h"

namespace pawspa {

namespace {

void sound(engine::World& w, int id) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(id);
}

}  // namespace

// Each widget is checked on its own, so a layout without one of the buttons still gets the others
// wired.
void UI_Popup_CounterReward::on_awake() {
  if (Btn_Reward) Btn_Reward->on_click.add([this] { Get_CounterReward(); });
  if (Btn_ADReward) Btn_ADReward->on_click.add([this] { Get_CounterReward_To_Ad(); });
  if (Btn_Close) Btn_Close->on_click.add([this] { Close(); });
}

void UI_Popup_CounterReward::fixed_update(double) {
  if (!Text_Value || !engine::popups(world()).is_visible(kPopup)) return;
  Text_Value->set_text(TMPIcon::GETICON_APPLE() + "+ " +
                       std::to_string(boot_layer(world()).UserData().UserData_Counter_Apple));
}

// Called before the payout or the ad request, so a second press can't start another one. Neither
// handler switches the buttons back on.
void UI_Popup_CounterReward::buttons_off() {
  if (Btn_Reward) Btn_Reward->interactable = false;
  if (Btn_ADReward) Btn_ADReward->interactable = false;
}

void UI_Popup_CounterReward::Get_CounterReward() {
  engine::World& w = world();
  sound(w, kButtonSound);
  buttons_off();
  if (auto* r = ResourcesManager::instance(w)) r->Get_CounterReward();
  engine::popups(w).hide(kPopup);
}

void UI_Popup_CounterReward::Get_CounterReward_To_Ad() {
  engine::World& w = world();
  sound(w, kButtonSound);
  buttons_off();
  // The popup is not hidden on this path, unlike after a plain collect.
  if (auto* ad = ADManager::instance(w)) ad->ViewAD(ADType::CounterReward, 0);
  else w.log().warning("UI_Popup_CounterReward: no ad dispatcher; no ad for the counter reward");
}

// Pays nothing itself and leaves both reward buttons in the state they were in.
void UI_Popup_CounterReward::Close() {
  sound(world(), kButtonSound);
  engine::popups(world()).hide(kPopup);
}

}  // namespace pawspa
