#include "desktop/ad_panel.h"

namespace desktop {

using platform::RewardedAdOutcome;

void RewardedAdPanel::show(const std::string& placement, Done done) {
  if (showing()) {
    if (done) done(RewardedAdOutcome::closed);
    return;
  }
  placement_ = placement;
  pressed_ = Button::none;
  done_ = done ? std::move(done) : [](RewardedAdOutcome) {};
}

Rect RewardedAdPanel::panel_rect() { return {80, 420, 560, 440}; }
Rect RewardedAdPanel::watched_rect() { return {120, 700, 230, 100}; }
Rect RewardedAdPanel::closed_rect() { return {370, 700, 230, 100}; }

void RewardedAdPanel::add_to(DrawList& list) const {
  if (!showing()) return;
  list.push_back(DrawSprite{.sprite = "Backdrop_AdDim", .rect = {0, 0, kReferenceWidth, kReferenceHeight}, .tint = {0, 0, 0, 0.55}});
  list.push_back(DrawSprite{.sprite = "Popup_RewardedAd", .rect = panel_rect()});
  list.push_back(DrawSprite{.sprite = "Icon_Ad_Video", .rect = {310, 450, 100, 100}});
  list.push_back(DrawLabel{.text = "Rewarded ad", .rect = {100, 560, 520, 60}, .font_size = 44});
  list.push_back(DrawLabel{.text = placement_, .rect = {100, 622, 520, 50}, .color = {0.45, 0.38, 0.34, 1}, .font_size = 28});
  list.push_back(DrawSprite{.sprite = "Btn_Watched", .rect = watched_rect()});
  list.push_back(DrawSprite{.sprite = "Btn_Close", .rect = closed_rect()});
}

RewardedAdPanel::Button RewardedAdPanel::button_at(double x, double y) {
  if (watched_rect().contains(x, y)) return Button::watched;
  if (closed_rect().contains(x, y)) return Button::closed;
  return Button::none;
}

bool RewardedAdPanel::pointer_down(double x, double y) {
  if (!showing()) return false;
  pressed_ = button_at(x, y);
  return true;
}

bool RewardedAdPanel::pointer_up(double x, double y) {
  if (!showing()) return false;
  const Button b = button_at(x, y);
  if (b != Button::none && b == pressed_)
    answer(b == Button::watched ? RewardedAdOutcome::watched : RewardedAdOutcome::closed);
  pressed_ = Button::none;
  return true;
}

bool RewardedAdPanel::back() {
  if (!showing()) return false;
  answer(RewardedAdOutcome::closed);
  return true;
}

void RewardedAdPanel::answer(RewardedAdOutcome outcome) {
  Done done = std::move(done_);
  done_ = nullptr;
  placement_.clear();
  done(outcome);  // may ask for the next ad
}

}  // namespace desktop
