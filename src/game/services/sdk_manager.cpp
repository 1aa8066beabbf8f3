/*
 * Carries the game's requests out to the channel activity and brings its callbacks back into game
 * state. on_awake finds the activity and subscribes to it; ShowAd leaves one PendingAd behind, and
 * the answer that Receive routes to AndroidCallBackGame uses it up and pays through ADManager. An
 * answer is tied to a request solely by that slot being filled. What has to outlast the object,
 * such as the user id and the video count, is kept in the world's preferences.
 */
#include "game/services/sdk_manager.h"

#include <cctype>

#include "engine/text/text_parse.h"
#include "game/services/ad_manager.h"
#include "platform/analytics.h"

namespace pawspa {

namespace {

// The casts to unsigned char are needed because tolower is undefined for negative char values.
bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Gives only the length of a text, so that log lines can mention a callback, such as a real-name
// report, without its contents.
std::string size_of(const std::optional<std::string>& t) {
  return t ? std::to_string(t->size()) + " bytes" : std::string("none");
}

}  // namespace

// The array index is cast straight to the enum, so kVideoTypeNames must keep the enum's order:
// "rewardad" matches index 4, which is RewardAd.
std::optional<SdkManager::VideoType> SdkManager::video_type_named(std::string_view name) {
  for (std::size_t i = 0; i < kVideoTypeNames.size(); ++i)
    if (same_letters(name, kVideoTypeNames[i])) return static_cast<VideoType>(i);
  return std::nullopt;
}

void SdkManager::on_awake() {
  if (!object().parent()) object().keep_across_scenes();
  InitRanDic();
  randomItemGroup = world().settings().get_string(kRandomItemGroupKey);
  jo = world().service<platform::ChannelActivity>();
  // With no activity, jo stays null and nothing is subscribed; ShowAd, ShowPay and ShowExit test
  // jo before they send.
  if (!jo) {
    world().log().info("SdkManager: no channel SDK on this platform; ads are not requested");
    return;
  }
  // Callbacks go by name to the bridge in use when they arrive.
  engine::World& w = world();
  // The lambda captures the world and not this, because update() may have destroyed the
  // subscribing bridge by the time a callback arrives.
  jo->start([&w](const std::string& callback, const std::optional<std::string>& text) {
    if (auto* sdk = SdkManager::instance(w)) sdk->Receive(callback, text);
  });
}

void SdkManager::start() { it = rt = static_cast<double>(world().clock().unscaled_time()); }

void SdkManager::update(double) {
  // A bridge made later took over: this one retires.
  if (instance(world()) != this) object().destroy();
}

// Refills the table from empty, so a second call also drops entries added or changed since the
// first.
void SdkManager::InitRanDic() {
  ranDic.clear();
  for (const auto& [key, value] : std::initializer_list<std::pair<const char*, int>>{
           {"Window_Checkout_counter", 100}, {"Store_Apple_free", 100}, {"Promote_2", 1}, {"Window_Furniture", 15},
           {"Window_Massage", 30}, {"Window_Staff", 50}, {"Window_Achievement", 100}, {"Window_Cushion", 30},
           {"Window_Hire", 70}})
    ranDic[key] = value;
}

// Callers must have tested jo, which is used here without a check. The call is recorded before it
// is made, so an activity that answers from inside call() finds it already listed; a 33rd entry
// pushes out the oldest.
void SdkManager::send(const std::string& method, const std::optional<std::string>& text) {
  activity_calls.push_back({method, text});
  if (activity_calls.size() > kKeptCalls) activity_calls.erase(activity_calls.begin());
  jo->call(method, text);
}

// The gates run in order: tutorial, kind, development host, channel SDK. Each one returns before
// pending is touched, so a dropped request leaves an older one still waiting for its answer.
void SdkManager::ShowAd(VideoType videoType, std::function<void()> listener, const std::string& um_Str, int videoId) {
  engine::World& w = world();
  // Noted ahead of the gates so that dropped requests are listed too; a rewarded request with id 3
  // reads "ShowAd(4,3)".
  note_request("ShowAd(" + std::to_string(static_cast<int>(videoType)) + "," + std::to_string(videoId) + ")");
  if (w.prefs().get_int("TutorialFinish", 0) == 0) {
    w.log().debug("SdkManager.ShowAd: the tutorial is not finished; no ad");
    return;
  }
  if (videoType != VideoType::RewardAd) {
    w.log().debug(std::string("SdkManager.ShowAd: ") + name_of(videoType) + " " + std::to_string(videoId) +
                  " is not shown in this edition");
    return;
  }
  // Here the listener runs inside this call and nothing becomes pending, so rewards_granted does
  // not move.
  if (w.settings().get_bool(kDevelopmentHostKey)) {
    w.log().debug("SdkManager.ShowAd: development host; the listener runs, nothing is sent");
    if (listener) listener();
    return;
  }
  if (!jo) {
    w.log().debug("SdkManager.ShowAd: no channel SDK; nothing is sent");
    return;
  }
  VideoMessage m;
  m.videoType = name_of(videoType);
  m.videoId = videoId;
  m.um_Str = um_Str;
  m.result = 0;
  if (!rewardDic.contains(videoId)) rewardDic[videoId] = std::move(listener);
  if (pending) w.log().info("SdkManager.ShowAd: a newer request replaces the one waiting (" + pending->um_Str + ")");
  // The slot is filled before sending, so an answer delivered during the call finds its request.
  // Filled afterwards, that answer would count as stray and the slot would stay occupied.
  pending = PendingAd{um_Str, videoId, w.clock().unscaled_time()};
  // Only RewardAd gets this far, so the method called is "showRewardAd".
  send(std::string("show") + name_of(videoType), m.to_json());
}

void SdkManager::ShowPay(const std::string& payItem, const std::string& payDesc) {
  PayMessage m;
  m.payProductId = payItem;
  m.payDesc = payDesc;
  if (jo) send("ShowPay", m.to_json());
}

void SdkManager::ShowExit() {
  if (jo) send("ShowExit", std::nullopt);
}

void SdkManager::ShowLogin() { world().log().debug("SdkManager.ShowLogin"); }

void SdkManager::GetRealName() {
  if (!isTest) return;
  userMessage = UserMessage{};
  userMessage->age = "17";
  userMessage->Print(world().log());
}

void SdkManager::note_request(std::string text) {
  requests.push_back(std::move(text));
  if (requests.size() > kKeptCalls) requests.erase(requests.begin());
}

// message_Str is the event's name and strId travels as its "group" property. The request is noted
// even when there is no analytics service to receive it.
void SdkManager::ShowYouMeng(const std::string& strId, const std::string& message_Str) {
  note_request("ShowYouMeng(" + strId + "," + message_Str + ")");
  if (auto* a = world().service<platform::Analytics>()) a->custom_event(message_Str, {{"group", strId}});
}

void SdkManager::ShowYouMeng(const std::string& message_Str) { world().log().debug("SdkManager.ShowYouMeng " + message_Str); }

void SdkManager::AndroidCallBackGame(const std::optional<std::string>& message) {
  engine::World& w = world();
  auto m = message ? VideoMessage::parse(*message) : std::nullopt;
  if (!m) {
    w.log().warning("SdkManager: unreadable ad callback (" + size_of(message) + ") ignored");
    return;
  }
  m->Print(w.log());
  // videoType can be dereferenced untested because VideoMessage::parse refuses a message without
  // it.
  const auto type = video_type_named(*m->videoType);
  if (!type) {
    w.log().warning("SdkManager: ad callback of an unknown kind ignored");
    return;
  }
  if (*type == VideoType::RewardAd || *type == VideoType::IntersAd) {
    isShowVideo = false;
    showVideoTime = w.clock().unscaled_time();
  }
  if (*type == VideoType::RewardAd) {
    if (!pending) {
      ++answers_ignored;
      w.log().warning("SdkManager: an ad answer without a request waiting (stray, repeated or late); nothing granted");
    } else {
      // Cleared before any reward is paid, so a repeated answer, even one arriving while
      // List_Reward_Complete runs, finds no request waiting. An ad that was not watched to the end
      // uses the request up as well.
      pending.reset();
      // Tested ahead of result, so id 10 pays nothing even when result is 1.
      if (m->videoId == 10) {
        w.log().debug("SdkManager: ad answer with videoId 10; no reward");
      } else if (m->result == 1) {
        // Counts earned rewards, including one that no ADManager is there to pay.
        ++rewards_granted;
        if (auto* ad = ADManager::instance(w)) ad->List_Reward_Complete();
        else w.log().warning("SdkManager: the ad was watched but no ad dispatcher is here to pay it");
      } else {
        w.log().debug("SdkManager: the ad was not watched to the end; no reward");
      }
    }
  }
  // Stray answers and the non-rewarded kinds reach this line too, so VideoNum can run ahead of
  // rewards_granted.
  w.prefs().set_int("VideoNum", w.prefs().get_int("VideoNum", 0) + 1);
}

// Reports the outcome to the log and changes no state. Any nonzero result reads as done, unlike an
// ad answer, where only 1 counts.
void SdkManager::AndroidCallBackGamePay(const std::optional<std::string>& messag) {
  auto m = messag ? PayMessage::parse(*messag) : std::nullopt;
  if (!m) {
    world().log().warning("SdkManager: unreadable payment callback ignored");
    return;
  }
  m->Print(world().log());
  world().log().debug(m->result != 0 ? "SdkManager: payment done" : "SdkManager: payment not done");
}

// A missing text resets the record to its defaults, while an unreadable one keeps the previous
// record.
void SdkManager::AndroidCallBackGameRealName(const std::optional<std::string>& userMesageStr) {
  engine::World& w = world();
  w.log().debug("SdkManager: real-name report (" + size_of(userMesageStr) + ")");
  if (!userMesageStr) {
    userMessage = UserMessage{};
    userMessage->Print(w.log());
    return;
  }
  auto m = UserMessage::parse(*userMesageStr);
  if (!m) {
    w.log().warning("SdkManager: unreadable real-name report ignored");
    return;
  }
  userMessage = *m;
  userMessage->Print(w.log());
  const std::string stored = w.prefs().get_string("userId", "");
  const std::string uid = m->uid.value_or("");
  if (stored == uid) return;
  // With "a" stored, a report of "b" clears the preferences; with nothing stored, the same report
  // only saves "b".
  if (!stored.empty() && !uid.empty()) {
    // Another channel account plays on this device: its game starts over.
    w.log().info("SdkManager: the channel user changed; every stored preference is cleared");
    w.prefs().delete_all();
  }
  // Has to follow delete_all, which would otherwise erase the new uid and make the next account
  // change look like a first report. The wipe takes "TutorialFinish" with it, so ShowAd drops
  // requests until that is set again.
  w.prefs().set_string("userId", uid);
}

void SdkManager::AndroidCallBackGameServerIndex(const std::optional<std::string>& serverindex) {
  // A 32-bit number needs at most 11 characters, as in -2147483648, so the limit of 16 refuses
  // only oversized texts before they are parsed.
  const auto n = serverindex && serverindex->size() <= 16 ? engine::parse_int32(*serverindex) : std::nullopt;
  if (!n) {
    world().log().warning("SdkManager: unreadable server index ignored");
    return;
  }
  videoBackIndex = *n;
  world().log().debug("SdkManager: server index " + std::to_string(*n));
}

// Names must match exactly, letter case included. True means that the callback exists, not that
// its text could be read.
bool SdkManager::Receive(const std::string& callback, const std::optional<std::string>& text) {
  if (callback == "AndroidCallBackGame") AndroidCallBackGame(text);
  else if (callback == "AndroidCallBackGamePay") AndroidCallBackGamePay(text);
  else if (callback == "AndroidCallBackGameRealName") AndroidCallBackGameRealName(text);
  else if (callback == "AndroidCallBackGameServerIndex") AndroidCallBackGameServerIndex(text);
  else {
    world().log().warning("SdkManager: no callback named " + callback.substr(0, 64));
    return false;
  }
  return true;
}

// Leaves a flag in the preferences for on_application_focus; a retired bridge that is not yet
// destroyed stays out of it.
void SdkManager::on_application_pause(bool paused) {
  if (paused && instance(world()) == this) world().prefs().set_int("isPause", 1);
}

// Acts once per recorded pause: gaining focus with no flag set asks for nothing, and the flag is
// lowered after the request. The interstitial is noted in requests and goes no further than
// ShowAd's gates.
void SdkManager::on_application_focus(bool focused) {
  if (!focused || instance(world()) != this || world().prefs().get_int("isPause", 0) != 1) return;
  ShowAd(VideoType::IntersAd, {}, "", 883);
  world().prefs().set_int("isPause", 0);
}

}  // namespace pawspa
