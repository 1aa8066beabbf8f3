#pragma once
// A rewarded-ad presenter that keeps the ad on screen until told how it ended (the headless
// driver's "ad" command, tests). A request while one shows is answered `closed` at once.
#include <optional>
#include <string>

#include "platform/rewarded_ad_presenter.h"

namespace platform {

class HeldRewardedAdPresenter final : public RewardedAdPresenter {
 public:
  void show(const std::string& placement, Done done) override {
    if (showing()) {
      if (done) done(RewardedAdOutcome::closed);
      return;
    }
    placement_ = placement;
    done_ = done ? std::move(done) : [](RewardedAdOutcome) {};
    ++shown_;
  }
  bool showing() const override { return static_cast<bool>(done_); }
  const std::string& placement() const { return placement_; }
  int shown_count() const { return shown_; }

  // Ends the ad on screen: watched, closed, or (nullopt) gone without an answer. False when no
  // ad shows.
  bool finish(std::optional<RewardedAdOutcome> outcome) {
    if (!showing()) return false;
    Done done = std::move(done_);
    done_ = nullptr;
    placement_.clear();
    if (outcome) done(*outcome);
    return true;
  }

 private:
  Done done_;
  std::string placement_;
  int shown_ = 0;
};

}  // namespace platform
