#pragma once
// Shows a rewarded ad and tells how it ended. The game asks through this port; the desktop
// program shows a small stand-in panel, tests answer at once.
#include <functional>
#include <string>

namespace platform {

enum class RewardedAdOutcome { watched, closed };

class RewardedAdPresenter {
 public:
  using Done = std::function<void(RewardedAdOutcome)>;
  virtual ~RewardedAdPresenter() = default;
  // Shows the ad for `placement` (a name for logs and the panel); `done` runs once, on the main
  // thread, when the player has watched or closed it. A request while one is showing is
  // answered `closed` at once.
  virtual void show(const std::string& placement, Done done) = 0;
  virtual bool showing() const = 0;
};

// Answers every request with a fixed outcome on the spot (tests and the headless driver).
class InstantRewardedAdPresenter final : public RewardedAdPresenter {
 public:
  explicit InstantRewardedAdPresenter(RewardedAdOutcome outcome = RewardedAdOutcome::watched) : outcome_(outcome) {}
  void show(const std::string& placement, Done done) override;
  bool showing() const override { return false; }
  void set_outcome(RewardedAdOutcome o) { outcome_ = o; }
  int shown_count() const { return shown_; }
  const std::string& last_placement() const { return last_placement_; }

 private:
  RewardedAdOutcome outcome_;
  int shown_ = 0;
  std::string last_placement_;
};

}  // namespace platform
