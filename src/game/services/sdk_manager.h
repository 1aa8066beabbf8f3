#pragma once
// SdkManager: the game's only bridge to the publisher's channel SDK, through the
// platform::ChannelActivity port. It sends rewarded-ad requests, the payment hand-off and the
// exit dialog, receives the SDK's callbacks by name, keeps the player's real-name record (read by
// the minors' limits) and is the analytics hook of the whole game.
//
// What it promises:
//   - only rewarded ads reach the SDK, and only once the tutorial gate ("TutorialFinish" 1) is
//     open; every other kind of request is dropped with a log line;
//   - a request that reaches the SDK is pending until the SDK's first answer; only a pending
//     request answered with `result` 1 pays, once (ADManager.List_Reward_Complete). Duplicate,
//     stray and late answers grant nothing and are logged. A newer request replaces the pending
//     one, so the answer pays the placement asked for last;
//   - "VideoNum" counts every readable ad callback; unreadable texts and unknown kinds change
//     nothing;
//   - a real-name report wipes the stored preferences only when a stored non-empty uid differs
//     from a non-empty new one (a change of channel account); otherwise it only stores the uid.
// It lives for the whole run; the bridge made last is the one in use.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "game/services/sdk_messages.h"
#include "platform/channel_activity.h"

namespace pawspa {

class SdkManager final : public engine::Singleton<SdkManager, engine::InstancePolicy::last_wins> {
 public:
  enum class VideoType { SplashAd, BannerAd, IntersAd, FullAd, RewardAd, BannerResume, BannerHide, NativePic, HideNativePic };
  static constexpr std::array<const char*, 9> kVideoTypeNames = {
      "SplashAd", "BannerAd", "IntersAd", "FullAd", "RewardAd", "BannerResume", "BannerHide", "NativePic", "HideNativePic"};
  static const char* name_of(VideoType type) { return kVideoTypeNames[static_cast<std::size_t>(type)]; }
  // The kind of that name, letter case ignored.
  static std::optional<VideoType> video_type_named(std::string_view name);

  // Setting: behave as on the development host (the listener runs at once, nothing is sent).
  // For tests only; off by default.
  static constexpr const char* kDevelopmentHostKey = "sdk_development_host";
  // Setting: the interstitial placement group (a RandomItemGroup) the bridge names; none when
  // empty. Nothing reads it.
  static constexpr const char* kRandomItemGroupKey = "sdk_random_item_group";
  // How many activity calls the bridge remembers for the dump.
  static constexpr std::size_t kKeptCalls = 32;

  // The request that reached the SDK and waits for its answer.
  struct PendingAd {
    std::string um_Str;
    int videoId = 0;
    double asked_at = 0;  // run time
  };
  struct ActivityCall {
    std::string method;
    std::optional<std::string> text;
  };

  platform::ChannelActivity* jo = nullptr;
  std::map<int, std::function<void()>> rewardDic;
  std::optional<UserMessage> userMessage;
  std::map<std::string, int> ranDic;
  bool isTest = true;
  std::string randomItemGroup;
  int videoBackIndex = 5;
  double it = 0, rt = 0;
  double showVideoTime = 0;
  bool isShowVideo = false;

  std::optional<PendingAd> pending;
  std::vector<ActivityCall> activity_calls;  // the last kKeptCalls, oldest first
  // Every request made of the bridge, sent or dropped, as "ShowAd(kind,id)" or
  // "ShowYouMeng(group,name)"; the last kKeptCalls, oldest first (the dump's and tests').
  std::vector<std::string> requests;
  int rewards_granted = 0;
  int answers_ignored = 0;  // stray, duplicate or late ad answers

  void ShowAd(VideoType videoType, std::function<void()> listener, const std::string& um_Str, int videoId);
  void ShowPay(const std::string& payItem, const std::string& payDesc);
  void ShowExit();
  void ShowLogin();
  void GetRealName();
  void GetAndroidServerIndex() {}
  void ShowYouMeng(const std::string& strId, const std::string& message_Str);
  void ShowYouMeng(const std::string& message_Str);
  void InitRanDic();

  void AndroidCallBackGame(const std::optional<std::string>& message);
  void AndroidCallBackGamePay(const std::optional<std::string>& messag);
  void AndroidCallBackGameRealName(const std::optional<std::string>& userMesageStr);
  void AndroidCallBackGameServerIndex(const std::optional<std::string>& serverindex);
  // Runs the callback of that name; false (and a log line) for a name the bridge does not have.
  bool Receive(const std::string& callback, const std::optional<std::string>& text);

 protected:
  void on_awake() override;
  void start() override;
  void update(double dt) override;
  void on_application_pause(bool paused) override;
  void on_application_focus(bool focused) override;

 private:
  void note_request(std::string text);
  void send(const std::string& method, const std::optional<std::string>& text);
};

}  // namespace pawspa
