/*
 * Shows a modal panel in place of a rewarded ad and reports the player's choice through a one-shot
 * callback. The stored callback doubles as the open flag: show() sets it and answer() clears it.
 * Drawing shifts the layout on a taller screen, while hit tests use the unshifted rectangles, so
 * pointer positions must arrive with that shift already taken off.
 */
#include "desktop/ad_panel.h"

#include "desktop/engine_bridge.h"

namespace desktop {

using platform::RewardedAdOutcome;

void RewardedAdPanel::show(const std::string& placement, Done done) {
  // A request made while the panel is open is answered as closed at once; the ad already showing
  // keeps its own callback.
  if (showing()) {
    if (done) done(RewardedAdOutcome::closed);
    return;
  }
  if (log_) log_("rewarded ad shown for placement " + placement);
  pressed_ = Button::none;
  // An empty callback becomes one that does nothing, since an empty done_ would mean that no panel
  // is showing.
  done_ = done ? std::move(done) : [](RewardedAdOutcome) {};
}

Rect RewardedAdPanel::panel_rect() { return {80, 420, 560, 440}; }
Rect RewardedAdPanel::watched_rect() { return {120, 745, 230, 90}; }
Rect RewardedAdPanel::closed_rect() { return {370, 745, 230, 90}; }

void RewardedAdPanel::add_to(DrawList& list, int screen_h) const {
  if (!showing()) return;
  // On a screen 1600 units high dy is 160, so the panel's top moves from 420 to 580.
  const double dy = (screen_h - kReferenceHeight) / 2.0;
  const auto at = [dy](Rect r) {
    r.y += dy;
    return r;
  };
  const std::string font = font_ ? font_() : std::string();
  const std::string language = language_of_font(font);
  const auto label = [&](const char* key, Rect rect, double size, Color color) {
    list.push_back(DrawLabel{.text = text(key),
                             .rect = at(rect),
                             .color = color,
                             .font_size = size,
                             .font = font,
                             .language = language,
                             .rich = false});
  };
  const Color ink{0.15, 0.12, 0.1, 1}, cream{1, 0.96, 0.91, 1};
  list.push_back(DrawSprite{.sprite = "Backdrop_AdDim",
                            .rect = {0, 0, kReferenceWidth, static_cast<double>(screen_h)},
                            .tint = {0, 0, 0, 0.55}});
  list.push_back(DrawSprite{.sprite = "Popup_RewardedAd", .rect = at(panel_rect())});
  list.push_back(DrawSprite{.sprite = "Icon_Ad_Video", .rect = at({310, 450, 100, 100})});
  label(kTitleKey, {100, 560, 520, 60}, 44, ink);
  label(kMessageKey, {100, 625, 520, 100}, 28, {0.45, 0.38, 0.34, 1});
  // The buttons' pictures without their names' words: the labels say what they do.
  list.push_back(DrawSprite{.sprite = "Btn_Watched", .rect = at(watched_rect()), .shape_only = true});
  label(kWatchedKey, watched_rect(), 34, cream);
  list.push_back(DrawSprite{.sprite = "Btn_Skip", .rect = at(closed_rect()), .shape_only = true});
  label(kCloseKey, closed_rect(), 34, cream);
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
  // Only a press and release on the same button count; sliding off before letting go cancels.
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
  // The callback is moved out and done_ cleared before the call, so a show() from inside it opens
  // a new ad. Clearing afterwards would wipe that new request.
  Done done = std::move(done_);
  done_ = nullptr;
  done(outcome);  // may ask for the next ad
}

}  // namespace desktop
