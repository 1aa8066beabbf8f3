/*
 * Runs the offer from its opening to its payment. Both answers meet in `pay`, which checks the
 * remembered row, completes it with 1 or 2, forgets it and hides the popup. Since the row is
 * forgotten on the first answer, a second one finds nothing to pay.
 */
#include "game/progression/ui_popup_achievement_bonus.h"

#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/progression/progression_rows.h"
#include "game/progression/ui_quest.h"
#include "game/services/ad_manager.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

constexpr int kTouch = 0;

// Hides by zero scale and leaves the object active; `interactable` is switched along with it so
// the button cannot be pressed meanwhile.
void set_cancel(engine::GameObject* button, bool on) {
  if (!button) return;
  const double s = on ? 1 : 0;
  button->transform().local_scale = {s, s, s};
  if (auto* b = button->get_component<engine::Button>()) b->interactable = on;
}

}  // namespace

void UI_Popup_AchievementBonus::on_awake() {
  staff_ui::on_click(Btn_Ads, [this] { Show_Ad(); });
  staff_ui::on_click(Btn_Cancle, [this] { Cancle(); });
  Active_Cancle();
}

void UI_Popup_AchievementBonus::Active_Cancle() {
  set_cancel(Btn_Cancle, false);
  start_routine(show_cancel(), "Active_Cancle");
}

engine::Routine UI_Popup_AchievementBonus::show_cancel() {
  co_await engine::wait_seconds(kCancelDelay);
  set_cancel(Btn_Cancle, true);
}

void UI_Popup_AchievementBonus::Show_Ad() {
  engine::World& w = world();
  staff_ui::sound(w, kTouch);
  if (auto* ads = ADManager::instance(w)) ads->ViewAD(ADType::Achievement_Bonus, 0);
}

void UI_Popup_AchievementBonus::Cancle() {
  staff_ui::sound(world(), kTouch);
  pay(1);
}

void UI_Popup_AchievementBonus::Ad_Complete() { pay(2); }

void UI_Popup_AchievementBonus::pay(int ad) {
  engine::World& w = world();
  const auto* r = achieve ? achieve->row() : nullptr;
  if (r && r->Achievement_Quest_Complete == 0) achieve->Achievement_Complete(ad);
  else w.log().warning("achievement bonus: its achievement is gone or already claimed; nothing is paid");
  // Cleared whether or not it was paid, so a late ad answer takes the warning branch above.
  achieve = nullptr;
  engine::popups(w).hide(kPopup);
}

// To be called before a row object is destroyed, or `achieve` would dangle. Another row's
// departure leaves the offer intact.
void UI_Popup_AchievementBonus::forget(const UI_Achievement_Quest& row) {
  if (achieve == &row) achieve = nullptr;
}

void register_achievement_bonus_components(engine::ComponentFactory& factory) {
  factory.add<UI_Popup_AchievementBonus>("UI_Popup_AchievementBonus", [](UI_Popup_AchievementBonus& c, engine::FieldReader& r) {
    r.ref("Btn_Cancle", c.Btn_Cancle);
    r.ref("Btn_Ads", c.Btn_Ads);
  });
}

}  // namespace pawspa
