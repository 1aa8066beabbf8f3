#include "platform/embedded/stand_in_channel_activity.h"

#include <nlohmann/json.hpp>

#include "platform/rewarded_ad_presenter.h"

namespace platform {

void StandInChannelActivity::start(Receiver receiver) {
  receiver_ = std::move(receiver);
  world_.log().info("channel sdk (stand-in): started; sending the real-name report");
  answer("AndroidCallBackGameRealName", real_name_report());
}

std::optional<std::string> StandInChannelActivity::real_name_report() const {
  const auto& s = world_.settings();
  if (!s.has(kUidSetting) && !s.has(kAgeSetting)) return std::nullopt;
  nlohmann::ordered_json j;
  j["uid"] = s.has(kUidSetting) ? nlohmann::ordered_json(s.get_string(kUidSetting)) : nlohmann::ordered_json(nullptr);
  j["age"] = s.has(kAgeSetting) ? nlohmann::ordered_json(s.get_string(kAgeSetting)) : nlohmann::ordered_json(nullptr);
  j["realName"] = true;
  j["resumeGame"] = false;
  j["other"] = false;
  return j.dump();
}

void StandInChannelActivity::call(const std::string& method, const std::optional<std::string>& text) {
  ++calls_;
  if (method == "showRewardAd") {
    show_reward_ad(text);
  } else if (method == "ShowPay" || method == "ShowExit") {
    world_.log().info("channel sdk (stand-in): " + method + " (nothing to do in this build)");
  } else {
    world_.log().warning("channel sdk (stand-in): unknown method " + method.substr(0, 64));
  }
}

void StandInChannelActivity::show_reward_ad(const std::optional<std::string>& text) {
  nlohmann::json request;
  if (text && text->size() <= kMaxRequestBytes) request = nlohmann::json::parse(*text, nullptr, false);
  if (!request.is_object()) {
    world_.log().warning("channel sdk (stand-in): showRewardAd without a readable request");
    return;
  }
  auto* presenter = world_.service<RewardedAdPresenter>();
  if (!presenter) {
    world_.log().warning("channel sdk (stand-in): no ad presenter; the ad is not shown");
    return;
  }
  if (presenter->showing()) {
    world_.log().info("channel sdk (stand-in): an ad is on screen; its answer stands for this request too");
    return;
  }
  const std::string label = request.value("um_Str", nlohmann::json()).is_string() ? request["um_Str"].get<std::string>() : "";
  presenter->show(label, [this, request](RewardedAdOutcome outcome) mutable {
    nlohmann::ordered_json reply;
    reply["videoType"] = request.value("videoType", nlohmann::json("RewardAd"));
    reply["videoId"] = request.value("videoId", nlohmann::json(0));
    reply["itemDesc"] = request.value("itemDesc", nlohmann::json());
    reply["um_Str"] = request.value("um_Str", nlohmann::json());
    reply["result"] = outcome == RewardedAdOutcome::watched ? 1 : 0;
    answer("AndroidCallBackGame", reply.dump());
  });
}

void StandInChannelActivity::answer(const std::string& callback, std::optional<std::string> text) {
  world_.main_queue().post([this, callback, text = std::move(text)] {
    if (receiver_) receiver_(callback, text);
  });
}

}  // namespace platform
