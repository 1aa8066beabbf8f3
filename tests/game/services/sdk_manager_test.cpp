// The channel SDK bridge: what reaches the SDK, which answers pay, how "VideoNum" counts, and what
// a real-name report does to the stored preferences.
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "services_fixture.h"

namespace pawspa::testing {
namespace {

// Drives the bridge from both ends against a fake channel: requests go in through ViewAD() or
// ShowAd() and are read back from channel->calls, while answers are injected as callback text and
// read back from the dispatcher's reward rows, the pending flag and the stored "VideoNum". Tests
// that expect a request to go out call open_gate() first, because nothing is sent while the
// tutorial is unfinished. A bare sdk() call is not idle: the helper creates the bridge on first
// use, so it exists before a request is made or a callback is injected.
class SdkManagerTest : public ServicesFixture {};

TEST_F(SdkManagerTest, AStoreRequestIsSentAsItsExactRecord) {
  open_gate();
  sdk();
  ads().ViewAD(ADType::Store_Apple, 2);
  ASSERT_EQ(channel->calls.size(), 1u);
  EXPECT_EQ(channel->calls[0].method, "showRewardAd");
  EXPECT_EQ(channel->calls[0].text,
            R"({"videoType":"RewardAd","videoId":1,"itemDesc":null,"um_Str":"Store_Apple_2","result":0})");
  ads().ViewAD(ADType::BoostMode, 7);  // any other placement: its bare name
  EXPECT_EQ(channel->calls[1].text, R"({"videoType":"RewardAd","videoId":1,"itemDesc":null,"um_Str":"BoostMode","result":0})");
  // The 7 stays in the dispatcher; the record sent for it still says videoId 1, as the one for
  // pack 2 did.
  EXPECT_EQ(ads().videoId, 7);
}

TEST_F(SdkManagerTest, OnlyRewardedAdsReachTheSdk) {
  open_gate();
  // Tries the values 0 to 8 apart from RewardAd, with the gate open so that the kind alone
  // decides. An empty rewardDic shows that the listener of a refused request is not kept either.
  for (int k = 0; k < 9; ++k)
    if (k != static_cast<int>(SdkManager::VideoType::RewardAd))
      sdk().ShowAd(static_cast<SdkManager::VideoType>(k), [] {}, "", 800 + k);
  EXPECT_TRUE(channel->calls.empty());
  EXPECT_TRUE(sdk().rewardDic.empty());
}

TEST_F(SdkManagerTest, BeforeTheTutorialEndsNothingIsSentYetTheRequestCounts) {
  auto& tables = *world->create_object("JsonManager").add_component<JsonManager>().tables();
  tables.load_all_new_game();
  auto& ad_quest = tables.daily_quest.List_Daily_Quest.at(0);  // the bonus quest: ads watched
  ASSERT_EQ(ad_quest.Daily_Quest_Type, 0);
  // Accepted by hand before the request; the count is read back through this same reference
  // further down.
  ad_quest.Daily_Quest_Accept = 1;
  sdk();
  ads().ViewAD(ADType::BoostMode, 0);
  EXPECT_TRUE(channel->calls.empty());
  EXPECT_FALSE(sdk().pending);
  // The request alone moves the rows of type 18 from 0 to 1, before any answer has come. Rows of
  // other types must stay at 0.
  for (const auto& row : tables.achievement_quest.List_Achievement_Quest)
    EXPECT_EQ(row.Achievement_Quest_Count, row.Achievement_Quest_Type == 18 ? 1 : 0) << row.index;
  EXPECT_EQ(ad_quest.Daily_Quest_Count, 1);
  // Nothing was sent, so no request is pending and even a good answer adds no reward row.
  answer(reply(1));
  EXPECT_EQ(rows_of(ADType::BoostMode), 0);
}

TEST_F(SdkManagerTest, TheDevelopmentHostRunsTheListenerAndSendsNothing) {
  open_gate();
  world->settings().set(SdkManager::kDevelopmentHostKey, true);
  int ran = 0;
  sdk().ShowAd(SdkManager::VideoType::RewardAd, [&] { ++ran; }, "BoostMode", 1);
  // Checked straight after ShowAd(), with no frame run and no answer injected: the listener runs
  // inside the call.
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(channel->calls.empty());
}

TEST_F(SdkManagerTest, AWatchedAdPaysOnceAndItsRepeatNothing) {
  open_gate();
  sdk();
  ads().ViewAD(ADType::BoostMode, 0);
  answer(reply(1));
  answer(reply(1));
  EXPECT_EQ(rows_of(ADType::BoostMode), 1);
  EXPECT_EQ(sdk().answers_ignored, 1);
  // Both answers count, the paid one and the ignored one, so the counter follows answers received
  // and not rewards.
  EXPECT_EQ(video_num(), 2);
  // A stray answer with no request at all pays nothing either.
  answer(reply(1));
  EXPECT_EQ(rows_of(ADType::BoostMode), 1);
}

TEST_F(SdkManagerTest, AnswersThatPayNothingStillCountAndClearTheRequest) {
  open_gate();
  sdk();
  struct Case {
    std::string text;
  };
  // Three ways to earn nothing: a result of 1 under videoId 10 where the request said 1, then
  // results 0 and 2 under the right id. Each one uses up the request, so the next round has to ask
  // again.
  for (const Case& c : {Case{reply(1, 10)}, Case{reply(0)}, Case{reply(2)}}) {
    SCOPED_TRACE(c.text);
    const int before = video_num();
    ads().ViewAD(ADType::BoostMode, 0);
    answer(c.text);
    EXPECT_EQ(video_num(), before + 1);
    EXPECT_FALSE(sdk().pending);
  }
  EXPECT_EQ(rows_of(ADType::BoostMode), 0);
  // An interstitial answer counts too, and the kind's letter case does not matter.
  answer(reply(1, 1, "intersad"));
  // Three answers from the loop and this one make 4, although no request was pending for the last.
  EXPECT_EQ(video_num(), 4);
  ads().ViewAD(ADType::BoostMode, 0);
  answer(reply(1, 1, "REWARDAD"));
  EXPECT_EQ(rows_of(ADType::BoostMode), 1);
}

TEST_F(SdkManagerTest, UnreadableAnswersChangeNothing) {
  open_gate();
  sdk();
  ads().ViewAD(ADType::BoostMode, 0);
  // Covers empty text, text that is no JSON object, an unknown kind, a missing or mistyped field,
  // a fraction, a number too large for 32 bits and an overlong string. Unlike an answer that pays
  // nothing, these must leave both the counter and the pending request as they were.
  for (const std::string& bad : std::vector<std::string>{"", "not json", "[1]", R"({"videoType":"Nope","videoId":1,"result":1})", R"({"videoType":"RewardAd","result":1})",
        R"({"videoType":"RewardAd","videoId":"1","result":1})", R"({"videoType":"RewardAd","videoId":1,"result":1.5})",
        R"({"videoType":"RewardAd","videoId":99999999999,"result":1})", R"({"videoType":7,"videoId":1,"result":1})",
        "{\"videoType\":\"RewardAd\",\"videoId\":1,\"um_Str\":\"" + std::string(5000, 'a') + "\",\"result\":1}"}) {
    // Cut to 80 characters so that the 5000-letter case does not flood a failure message.
    SCOPED_TRACE(bad.substr(0, 80));
    answer(bad);
    EXPECT_EQ(video_num(), 0);
    EXPECT_TRUE(sdk().pending);
  }
  channel->inject("AndroidCallBackGame", std::nullopt);
  EXPECT_EQ(video_num(), 0);
  EXPECT_EQ(rows_of(ADType::BoostMode), 0);
  // The request still waits for its real answer.
  answer(reply(1));
  EXPECT_EQ(rows_of(ADType::BoostMode), 1);
}

TEST_F(SdkManagerTest, TwoRequestsInARowPayTheSecond) {
  open_gate();
  sdk();
  ads().ViewAD(ADType::Special_Polibear, 0);
  ads().ViewAD(ADType::BoostMode, 0);
  // One request is held at a time and the later one replaces the earlier. The first answer
  // therefore pays BoostMode, and the second finds nothing left to pay.
  answer(reply(1));
  answer(reply(1));
  EXPECT_EQ(rows_of(ADType::BoostMode), 1);
  EXPECT_EQ(rows_of(ADType::Special_Polibear), 0);
}

TEST_F(SdkManagerTest, ARealNameReportWipesOnlyOnAChangeOfAccount) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    std::string uid;
    bool wiped;
    std::string stored_after;
  };
  // A wipe needs a stored uid and a reported uid that are both non-empty and differ. In the other
  // cases the preferences survive, yet the reported uid is still stored, even when it is empty.
  for (const Case& c : {Case{"same uid", "u1", "u1", false, "u1"}, Case{"another uid", "u1", "u2", true, "u2"},
                        Case{"nothing stored", std::nullopt, "u2", false, "u2"},
                        Case{"empty stored", std::string(), "u2", false, "u2"},
                        Case{"empty uid", "u1", "", false, ""}}) {
    SCOPED_TRACE(c.name);
    world->prefs().delete_all();
    // A marker with no tie to the account: it disappears only if the whole store was wiped. It is
    // set anew in each round because delete_all() has just cleared it.
    world->prefs().set_int("GuestConnected", 1);
    if (c.stored) world->prefs().set_string("userId", *c.stored);
    sdk();
    real_name(c.uid, "12");
    EXPECT_EQ(world->prefs().has_key("GuestConnected"), !c.wiped);
    EXPECT_EQ(world->prefs().get_string("userId"), c.stored_after);
    ASSERT_TRUE(sdk().userMessage);
    EXPECT_EQ(sdk().userMessage->age_years(), 12);
  }
}

TEST_F(SdkManagerTest, AReportOfNoneLeavesARecordWithoutAnAgeAndTheUidIsNeverLogged) {
  sdk();
  channel->inject("AndroidCallBackGameRealName", std::nullopt);
  ASSERT_TRUE(sdk().userMessage);
  EXPECT_FALSE(sdk().userMessage->age_years());
  real_name("secret-uid-4711", "8");
  // A uid that is a number makes the report unreadable, so the record from the report before it
  // stays.
  channel->inject("AndroidCallBackGameRealName", "{\"uid\":5}");  // unreadable: kept as it was
  EXPECT_EQ(sdk().userMessage->uid, "secret-uid-4711");
  for (const auto& line : world->log().recent()) {
    EXPECT_EQ(line.find("secret-uid-4711"), std::string::npos) << line;
    // The age is searched for with its quotes, since a bare 8 could turn up in any log line by
    // chance.
    EXPECT_EQ(line.find("\"8\""), std::string::npos) << line;
  }
}

TEST_F(SdkManagerTest, OtherCallbacksAndThePauseFlag) {
  sdk();
  channel->inject("AndroidCallBackGameServerIndex", "3");
  // Text with a trailing letter is refused as a whole and not read as 3, so the index keeps its
  // earlier value.
  channel->inject("AndroidCallBackGameServerIndex", "3x");
  EXPECT_EQ(sdk().videoBackIndex, 3);
  channel->inject("AndroidCallBackGamePay", R"({"payProductId":"Pay01","payDesc":null,"result":1})");
  EXPECT_FALSE(sdk().Receive("NoSuchCallback", "x"));
  EXPECT_EQ(video_num(), 0);
  world->set_paused(true);
  EXPECT_EQ(world->prefs().get_int("isPause"), 1);
  world->set_paused(false);
  world->set_focus(true);
  EXPECT_EQ(world->prefs().get_int("isPause"), 0);
  EXPECT_TRUE(channel->calls.empty());
  EXPECT_EQ(sdk().ranDic.at("Window_Hire"), 70);
  EXPECT_EQ(sdk().ranDic.size(), 9u);
}

TEST_F(SdkManagerTest, TheBridgeMadeLastIsInUseAndTheOlderRetires) {
  auto& first = sdk();
  auto& second = world->create_object("SdkManager").add_component<SdkManager>();
  EXPECT_EQ(SdkManager::instance(*world), &second);
  EXPECT_EQ(channel->starts, 2);
  // The newer bridge is in use at once, but the older component is only expected to be gone after
  // these frames. The reference first must not be used past this point.
  frames(2);
  EXPECT_EQ(world->find_components<SdkManager>().size(), 1u);
  (void)first;
}

}  // namespace
}  // namespace pawspa::testing
