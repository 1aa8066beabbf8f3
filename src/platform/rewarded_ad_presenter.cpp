/*
 * Records the request before running its callback, all inside show itself.
 */
#include "platform/rewarded_ad_presenter.h"

namespace platform {

void InstantRewardedAdPresenter::show(const std::string& placement, Done done) {
  ++shown_;
  last_placement_ = placement;
  if (done) done(outcome_);
}

}  // namespace platform
