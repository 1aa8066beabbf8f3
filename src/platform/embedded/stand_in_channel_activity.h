#pragma once
// The channel SDK as this build plays it, without the publisher's Android side:
//   - "showRewardAd" shows the ad through the world's RewardedAdPresenter and answers
//     `AndroidCallBackGame` with the request's record and `result` 1 (watched) or 0 (closed); a
//     request while an ad is on screen is not shown again: the ad on screen answers;
//   - "ShowPay" and "ShowExit" are only logged;
//   - at each start it sends one real-name report, `AndroidCallBackGameRealName`, built from the
//     settings "sdk_real_name_uid" and "sdk_real_name_age" (none when both are unset).
// Every answer is posted to the main queue, so it arrives at the next frame, never inside a call.
// The uid and the age are never written to the log.
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "platform/channel_activity.h"

namespace platform {

class StandInChannelActivity final : public ChannelActivity {
 public:
  static constexpr const char* kUidSetting = "sdk_real_name_uid";
  static constexpr const char* kAgeSetting = "sdk_real_name_age";
  // Longest request text the stand-in reads.
  static constexpr std::size_t kMaxRequestBytes = 4096;

  explicit StandInChannelActivity(engine::World& world) : world_(world) {}
  void start(Receiver receiver) override;
  void call(const std::string& method, const std::optional<std::string>& text) override;

  // The real-name report the settings give (none when neither is set).
  std::optional<std::string> real_name_report() const;
  int calls() const { return calls_; }

 private:
  void show_reward_ad(const std::optional<std::string>& text);
  void answer(const std::string& callback, std::optional<std::string> text);

  engine::World& world_;
  Receiver receiver_;
  int calls_ = 0;
};

}  // namespace platform
