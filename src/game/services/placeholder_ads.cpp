/*
 * Runs three popups: one that closes itself after a wait, one that leads to the store, and one
 * that shows an amount of credits. Button handlers are attached in awake, and missing buttons are
 * skipped. Each popup closes by passing its own name to hide_popup.
 */
#include "game/services/placeholder_ads.h"

#include "game/boot/boot_popups.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"

namespace pawspa {

namespace {

void touch_sound(engine::World& w) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(static_cast<int>(SoundLIst_SFX::Touch));
}

}  // namespace

void UI_TempAD::start() { start_routine(Close_Popup(), "Close_Popup"); }

engine::Routine UI_TempAD::Close_Popup() {
  co_await engine::wait_seconds(kShowSeconds);
  hide_popup(world(), kPopup);
}

void UI_Popup_Offerwall::awake() {
  if (Btn_Offer) Btn_Offer->on_click.add([this] { Open_Offerwall(); });
  if (Btn_Cancle)
    if (auto* b = Btn_Cancle->get_component<engine::Button>()) b->on_click.add([this] { Cancle(); });
}

// The button's object stays active throughout; only its scale and its interactable flag change.
// Both must be restored together in the delayed call, or the button would be visible but dead, or
// pressable without a size.
void UI_Popup_Offerwall::Active_Cancle() {
  if (!Btn_Cancle) return;
  // Hidden and, so that no tap can reach it while it has no size, not pressable.
  auto* button = Btn_Cancle->get_component<engine::Button>();
  Btn_Cancle->transform().local_scale = {0, 0, 0};
  if (button) button->interactable = false;
  invoke("Show_Cancle", kCancelDelaySeconds, [this, button] {
    Btn_Cancle->transform().local_scale = {1, 1, 1};
    if (button) button->interactable = true;
  });
}

void UI_Popup_Offerwall::Open_Offerwall() {
  touch_sound(world());
  if (auto* r = ResourcesManager::instance(world())) r->Popup_Open_Store();
  else world().log().warning("UI_Popup_Offerwall: no ResourcesManager; the store is not opened");
}

void UI_Popup_Offerwall::Cancle() {
  touch_sound(world());
  hide_popup(world(), kPopup);
}

void UI_Popup_OfferwallReward::awake() {
  if (Btn_Accept) Btn_Accept->on_click.add([this] { Reward_Accept(); });
}

// Reads the amount at the moment of the call and shows 0 when none is stored; a later change needs
// another call.
void UI_Popup_OfferwallReward::Show_Reward() {
  if (Text_Reward) Text_Reward->set_text(std::string(kAppleIconTag) + std::to_string(world().prefs().get_int("GiveCredits", 0)));
}

void UI_Popup_OfferwallReward::Reward_Accept() {
  touch_sound(world());
  hide_popup(world(), kPopup);
}

}  // namespace pawspa
