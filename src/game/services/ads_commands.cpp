/*
 * Lets a script drive the ad flow, the SDK callbacks and the two notices, and reports their state
 * as JSON. Each command handler looks up its component in the world, checks the words it was given
 * and only then acts; it returns an empty string on success and a sentence on refusal. Handlers
 * read their arguments by position without checking the count, so they depend on the counts given
 * at registration. The two section functions only read state and cope with components that are
 * absent.
 */
#include "game/services/ads_commands.h"

#include "engine/text/text_parse.h"
#include "game/services/ad_manager.h"
#include "game/services/call_ads.h"
#include "game/services/pay_health.h"
#include "game/services/sdk_manager.h"
#include "platform/fake/held_rewarded_ad_presenter.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Keeps an absent text (null) apart from an empty one ("") in the dump.
ojson text_or_null(const std::optional<std::string>& t) { return t ? ojson(*t) : ojson(nullptr); }

// Names are tried first and must match exactly, case included; then a number is accepted, so
// "Store_Apple" and "10" give the same placement.
std::optional<ADType> ad_type_from(const std::string& text) {
  for (std::size_t i = 0; i < kADTypeNames.size(); ++i)
    if (text == kADTypeNames[i]) return static_cast<ADType>(i);
  // The range test keeps the cast within the declared values. The word "none" is not in
  // kADTypeNames, so that value can only be given as -1.
  if (auto n = engine::parse_int32(text); n && *n >= -1 && *n <= 20) return static_cast<ADType>(*n);
  return std::nullopt;
}

// ViewAD returns nothing, so success here means that the request was made, not that an ad
// appeared.
std::string cmd_view_ad(engine::World& w, const engine::ScriptLine& l) {
  auto* ad = ADManager::instance(w);
  if (!ad) return "no ad dispatcher here (it lives in the main scene)";
  const auto type = ad_type_from(l.args[0]);
  if (!type) return "'" + l.args[0] + "' is not an ad placement (a name such as Store_Apple, or -1 to 20)";
  const auto id = engine::parse_int32(l.args[1]);
  if (!id) return "'" + l.args[1] + "' is not a whole number";
  ad->ViewAD(*type, *id);
  return {};
}

std::string cmd_ad(engine::World& w, const engine::ScriptLine& l) {
  // The cast gives null when there is no presenter or it is of another kind; only the held one
  // lets a script decide how an ad ends.
  auto* held = dynamic_cast<platform::HeldRewardedAdPresenter*>(w.service<platform::RewardedAdPresenter>());
  if (!held) return "the ads are not shown by the driver here";
  const std::string& a = l.args[0];
  std::optional<platform::RewardedAdOutcome> outcome;
  if (a == "watched") outcome = platform::RewardedAdOutcome::watched;
  else if (a == "closed") outcome = platform::RewardedAdOutcome::closed;
  else if (a != "none") return "'" + a + "' is not watched, closed or none";
  // For "none" the outcome is still empty here, which ends the ad without an answer.
  if (!held->finish(outcome)) return "no ad is on screen";
  return {};
}

std::string cmd_sdk(engine::World& w, const engine::ScriptLine& l) {
  auto* sdk = SdkManager::instance(w);
  if (!sdk) return "no SDK bridge here";
  std::string text;
  // Joins all words after the callback name with single spaces, so the words "a" and "b" arrive as
  // "a b".
  for (std::size_t i = 1; i < l.args.size(); ++i) text += (i > 1 ? " " : "") + l.args[i];
  // The single word "none" stands for a callback without text, so that literal text cannot be
  // sent.
  const std::optional<std::string> arg = text == "none" ? std::nullopt : std::optional<std::string>(text);
  if (!sdk->Receive(l.args[0], arg)) return "the bridge has no callback named " + l.args[0];
  return {};
}

std::string cmd_notice(engine::World& w, const engine::ScriptLine& l) {
  auto* h = health::instance(w);
  // Refused while the notice is hidden, so a script cannot press a button that is not on screen.
  if (!h || !h->shown()) return "the first-run notice is not shown";
  if (l.args[0] == "yes") h->YesBtn();
  else if (l.args[0] == "no") h->NoBtn();
  else return "'" + l.args[0] + "' is not yes or no";
  return {};
}

std::string cmd_minors(engine::World& w, const engine::ScriptLine& l) {
  auto* p = Pay_Health::instance(w);
  // isPause serves as the sign that a notice is up; without it neither button is pressed.
  if (!p || !p->isPause) return "no minors' notice is shown";
  if (l.args[0] == "ok") p->OKBtn();
  else if (l.args[0] == "exit") p->ExitGame();
  else return "'" + l.args[0] + "' is not ok or exit";
  return {};
}

// Only "1" and "0" count; words such as "true" give no value and the command is refused.
std::optional<bool> completed_from(const std::string& text) {
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

std::string cmd_call_ads(engine::World& w, const engine::ScriptLine& l) {
  auto* ads = CallAds::instance(w);
  if (!ads) return "no CallAds here (it lives in the main scene)";
  if (l.args[0] != "paid") return "'" + l.args[0] + "' is not paid";
  // The argument count picks the overload: "call-ads paid 1" logs completed true, while "call-ads
  // paid 5 1" logs amount 5 and completed true.
  if (l.args.size() == 2) {
    const auto completed = completed_from(l.args[1]);
    if (!completed) return "'" + l.args[1] + "' is not 0 or 1";
    ads->Paid(*completed);
    return {};
  }
  // Both values are parsed before Paid is called, so a bad last argument logs nothing at all.
  const auto amount = engine::parse_int32(l.args[1]);
  if (!amount) return "'" + l.args[1] + "' is not a whole number";
  const auto completed = completed_from(l.args[2]);
  if (!completed) return "'" + l.args[2] + "' is not 0 or 1";
  ads->Paid(*amount, *completed);
  return {};
}

ojson object_or_null(const engine::GameObject* o) { return o ? ojson(o->name()) : ojson(nullptr); }

}  // namespace

// Without a bridge the keys from "pending" to "answers_ignored" are left out, while a missing
// ADManager or CallAds shows as null. Readers of the dump should test "bridge" first.
nlohmann::ordered_json ads_section(engine::World& w) {
  ojson d;
  const auto* sdk = SdkManager::instance(w);
  d["bridge"] = sdk != nullptr;
  d["TutorialFinish"] = w.prefs().get_int("TutorialFinish", 0);
  d["VideoNum"] = w.prefs().get_int("VideoNum", 0);
  if (sdk) {
    if (sdk->pending) {
      ojson p;
      p["um_Str"] = sdk->pending->um_Str;
      p["videoId"] = sdk->pending->videoId;
      p["asked_at"] = sdk->pending->asked_at;
      d["pending"] = p;
    } else {
      d["pending"] = nullptr;
    }
    ojson calls = ojson::array();
    // A braced list of pairs that start with a string becomes a JSON object, so each call is
    // written as an object with "method" and "text".
    for (const auto& c : sdk->activity_calls) calls.push_back({{"method", c.method}, {"text", text_or_null(c.text)}});
    d["activity_calls"] = calls;
    d["randomItemGroup"] = sdk->randomItemGroup;
    d["rewards_granted"] = sdk->rewards_granted;
    d["answers_ignored"] = sdk->answers_ignored;
  }
  if (const auto* ad = ADManager::instance(w)) {
    d["placement"] = {{"AD_Placement", ad_type_name(ad->AD_Placement)}, {"videoId", ad->videoId}};
    ojson rows = ojson::array();
    for (const auto& r : ad->rows) {
      ojson row{{"type", ad_type_name(r.type)}, {"run", r.run}};
      // The reason is written only for a dropped row.
      if (!r.run) row["why"] = r.why;
      rows.push_back(row);
    }
    d["rows"] = rows;
  } else {
    d["placement"] = nullptr;
  }
  if (const auto* c = CallAds::instance(w)) {
    d["call_ads"] = {{"video", object_or_null(c->video)},
                     {"interstitial", object_or_null(c->interstitial)},
                     {"banner", object_or_null(c->banner)},
                     {"bannerShowing", c->bannerShowing}};
  } else {
    d["call_ads"] = nullptr;
  }
  // The key is absent when the presenter is not the held one, and null when it is but shows no ad.
  if (auto* held = dynamic_cast<platform::HeldRewardedAdPresenter*>(w.service<platform::RewardedAdPresenter>()))
    d["on_screen"] = held->showing() ? ojson(held->placement()) : ojson(nullptr);
  return d;
}

namespace {

ojson minors_section(engine::World& w) {
  ojson d;
  const auto* sdk = SdkManager::instance(w);
  // Guards the age lookup below: userMessage is read only when both the bridge and the record
  // exist.
  const bool record = sdk && sdk->userMessage;
  d["real_name_record"] = record;
  std::optional<int> age = record ? sdk->userMessage->age_years() : std::nullopt;
  // Null covers both no record and a record that yields no age; "real_name_record" tells the two
  // apart.
  d["age"] = age ? ojson(*age) : ojson(nullptr);
  d["age_limit"] = w.settings().get_int(Pay_Health::kAgeLimitKey, Pay_Health::kDefaultAgeLimit);
  if (const auto* p = Pay_Health::instance(w)) {
    d["isPause"] = p->isPause;
    // The pointer is tested first, so a notice object that is not set reads as false.
    d["night_notice"] = p->juveniles && p->juveniles->active_self();
    d["time_notice"] = p->juveniles_time && p->juveniles_time->active_self();
    d["night_shown"] = p->night_shown;
    d["time_shown"] = p->time_shown;
    // This is the value stored in the prefs, whereas the next key asks the component for its own
    // figure.
    d["stored_gameTime"] = w.prefs().get_float("gameTime", 0);
    d["day_play_seconds"] = p->day_play_seconds();
    d["lastDay"] = p->lastDay;
    d["lastMonth"] = p->lastMonth;
  }
  if (const auto* h = health::instance(w)) d["first_run_notice"] = h->shown();
  d["isFirst"] = w.prefs().get_int("isFirst", 0);
  return d;
}

}  // namespace

// The two numbers after each help text are the least and greatest argument counts. They must stay
// in step with the positions the handlers read; for example cmd_call_ads takes a third word only
// when there are not exactly two.
void register_ads_commands(engine::World& world) {
  auto& c = world.script_commands();
  c.add("view-ad", "view-ad TYPE ID (asks for a rewarded ad, e.g. view-ad Store_Apple 2)", 2, 2, cmd_view_ad);
  c.add("ad", "ad watched|closed|none (ends the ad on screen; none: without an answer)", 1, 1, cmd_ad);
  // The -1 sets no upper limit, so the callback text may consist of several words.
  c.add("sdk", "sdk CALLBACK TEXT|none (a callback of the channel SDK, e.g. sdk AndroidCallBackGameServerIndex 3)", 2,
        -1, cmd_sdk);
  c.add("call-ads", "call-ads paid AMOUNT 0|1 | call-ads paid 0|1 (CallAds.Paid, which only logs its arguments)", 2, 3,
        cmd_call_ads);
  c.add("notice", "notice yes|no (answers the first-run notice)", 1, 1, cmd_notice);
  c.add("minors", "minors ok|exit (answers the minors' notice)", 1, 1, cmd_minors);
  world.dump_sections().add("ads", ads_section);
  world.dump_sections().add("minors", minors_section);
}

}  // namespace pawspa
