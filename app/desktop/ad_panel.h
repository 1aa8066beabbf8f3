#pragma once
// The desktop's stand-in for the publisher's rewarded ads: a small panel with a "watched" and
// a "closed" button, modal while it shows. Its title, message and buttons are the game's texts
// of the current language; the placement asked for goes to the log, not on the panel.
#include <functional>
#include <optional>
#include <string>

#include "desktop/draw_list.h"
#include "platform/rewarded_ad_presenter.h"

namespace desktop {

class RewardedAdPanel final : public platform::RewardedAdPresenter {
 public:
  // The text of a key in the current language.
  using TextOf = std::function<std::string(const std::string& key)>;
  // The font resource of the current language.
  using FontOf = std::function<std::string()>;
  using Log = std::function<void(const std::string& line)>;
  static constexpr const char* kTitleKey = "Ad_Panel_Title";
  static constexpr const char* kMessageKey = "Ad_Panel_Message";
  static constexpr const char* kWatchedKey = "Ad_Panel_Watched";
  static constexpr const char* kCloseKey = "Button_Close";

  RewardedAdPanel() = default;
  RewardedAdPanel(TextOf text, FontOf font, Log log)
      : text_(std::move(text)), font_(std::move(font)), log_(std::move(log)) {}

  void show(const std::string& placement, Done done) override;
  bool showing() const override { return static_cast<bool>(done_); }

  // Where things are drawn (reference units, on the 720 x 1280 screen; a taller screen centres
  // it, and the caller moves the pointer by the same amount).
  static Rect panel_rect();
  static Rect watched_rect();
  static Rect closed_rect();

  void add_to(DrawList& list, int screen_h = kReferenceHeight) const;
  // Pointer input; returns true when the panel took it (it takes everything while it shows).
  bool pointer_down(double x, double y);
  bool pointer_up(double x, double y);
  // The back key closes the ad; returns true when the panel took it.
  bool back();

 private:
  enum class Button { none, watched, closed };
  static Button button_at(double x, double y);
  void answer(platform::RewardedAdOutcome outcome);
  std::string text(const char* key) const { return text_ ? text_(key) : key; }

  TextOf text_;
  FontOf font_;
  Log log_;
  Done done_;
  Button pressed_ = Button::none;
};

}  // namespace desktop
