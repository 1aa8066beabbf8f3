#pragma once
// The desktop's stand-in for the publisher's rewarded ads: a small panel with a "watched" and
// a "closed" button, modal while it shows.
#include <optional>
#include <string>

#include "desktop/draw_list.h"
#include "platform/rewarded_ad_presenter.h"

namespace desktop {

class RewardedAdPanel final : public platform::RewardedAdPresenter {
 public:
  void show(const std::string& placement, Done done) override;
  bool showing() const override { return static_cast<bool>(done_); }

  // Where things are drawn (reference units).
  static Rect panel_rect();
  static Rect watched_rect();
  static Rect closed_rect();

  void add_to(DrawList& list) const;
  // Pointer input; returns true when the panel took it (it takes everything while it shows).
  bool pointer_down(double x, double y);
  bool pointer_up(double x, double y);
  // The back key closes the ad; returns true when the panel took it.
  bool back();

 private:
  enum class Button { none, watched, closed };
  static Button button_at(double x, double y);
  void answer(platform::RewardedAdOutcome outcome);

  Done done_;
  std::string placement_;
  Button pressed_ = Button::none;
};

}  // namespace desktop
