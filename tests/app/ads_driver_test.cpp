// Rewarded ads, the first-run notice and the minors' limits through the headless driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/driver_support.h"
#include "engine/storage/files.h"

namespace {

using testsupport::quote;

// Plays a store ad watched to the end, a boost ad closed early and a boost ad watched, then feeds
// in a stray answer and a text that is not JSON. The dump taken mid-script shows the first request
// while it waits; the final dump shows what the answers added up to.
TEST(AdsDriver, AnAdPaysOnlyThroughTheBridgesAnswer) {
  testsupport::ScratchDir dir("ads-driver");
  std::filesystem::create_directories(dir.path / "user");
  dir.write("user/prefs.json", R"({"TutorialFinish": 1})");  // the tutorial is over
  // The first dump sits between view-ad and "ad watched", since the answer clears the pending
  // request.
  dir.write("s.txt", "view-ad Store_Apple 2\nframes 2\ndump " + dir.file("mid.json") +
                         "\nad watched\nframes 2\n"
                         "view-ad BoostMode 0\nad closed\nframes 2\n"
                         "view-ad BoostMode 0\nad watched\nframes 2\n"
                         "sdk AndroidCallBackGame "
                         R"({"videoType":"RewardAd","videoId":1,"itemDesc":null,"um_Str":"BoostMode","result":1})"
                         "\nsdk AndroidCallBackGame not-json\n");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " +
                                     quote(dir.file("s.txt")) + " --dump " + quote(dir.file("end.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto mid = testsupport::read_json(dir.file("mid.json"))["ads"];
  // The type and the number are joined into one key: "Store_Apple" and 2 give "Store_Apple_2". The
  // row checked further down holds the type alone.
  EXPECT_EQ(mid["pending"]["um_Str"], "Store_Apple_2");
  EXPECT_EQ(mid["on_screen"], "Store_Apple_2");
  ASSERT_EQ(mid["activity_calls"].size(), 1u);
  EXPECT_EQ(mid["activity_calls"][0]["method"], "showRewardAd");
  // Compared as text, so the order of the fields and the explicit null count too.
  EXPECT_EQ(mid["activity_calls"][0]["text"],
            R"({"videoType":"RewardAd","videoId":1,"itemDesc":null,"um_Str":"Store_Apple_2","result":0})");

  const auto end = testsupport::read_json(dir.file("end.json"));
  const auto& ads = end["ads"];
  EXPECT_EQ(ads["pending"], nullptr);
  EXPECT_EQ(ads["VideoNum"], 4);  // three answers of the SDK and the stray one; not the unreadable text
  // The stray answer claims a watched BoostMode ad, but the last request is already answered by
  // then, so it is counted here and adds no third row.
  EXPECT_EQ(ads["answers_ignored"], 1);
  EXPECT_EQ(ads["placement"]["AD_Placement"], "BoostMode");
  // Three requests but two rows: the closed ad left none.
  ASSERT_EQ(ads["rows"].size(), 2u);
  EXPECT_EQ(ads["rows"][0]["type"], "Store_Apple");
  EXPECT_EQ(ads["rows"][0]["run"], true);  // a store pack is paid also with its window closed
  EXPECT_EQ(ads["rows"][1]["type"], "BoostMode");
  EXPECT_EQ(ads["rows"][1]["run"], true);
  // The boost row reaches the game manager: the boost runs.
  EXPECT_GT(end["spawning"]["boost"]["BoostTime"].get<double>(), 0) << end["spawning"].dump();
  EXPECT_TRUE(end["spawning"]["boost"]["pulsing"].get<bool>());
  // Every request counted for the ad achievements, watched or not.
  int ad_rows = 0;
  for (const auto& row : end["quests"]["achievements"]["rows"]) {
    if (row["type"] != 18) continue;
    ++ad_rows;
    // Progress stops at the row's own max: after three requests a row with max 1 shows 1 and one
    // with max 10 shows 3.
    EXPECT_EQ(row["count"], std::min(3, row["max"].get<int>())) << row.dump();
  }
  // Without this the loop would pass when no row has type 18.
  EXPECT_GT(ad_rows, 0);
  // The driver accepted the first-run notice.
  EXPECT_EQ(end["minors"]["first_run_notice"], false);
  EXPECT_EQ(end["minors"]["isFirst"], 1);
}

// The analytics events in the order they were sent, with their group where they have one: the
// boot road's funnel events, the boost popup's "view_show" and a store pack's paid ad.
TEST(AdsDriver, TheAnalyticsEventsAreListedInOrderWithTheirGroups) {
  testsupport::ScratchDir dir("ads-analytics");
  std::filesystem::create_directories(dir.path / "user");
  dir.write("user/prefs.json", R"({"TutorialFinish": 1})");
  // The popup opens before the ad is asked for, which fixes the order compared below.
  dir.write("s.txt", "boost open\nview-ad Store_Apple 2\nad watched\nframes 2\n");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " +
                                     quote(dir.file("s.txt")) + " --dump " + quote(dir.file("end.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto events = testsupport::read_json(dir.file("end.json"))["ads"]["analytics"];
  // Two boot events, the offer and the paid ad make four; other events may lie between them.
  ASSERT_GE(events.size(), 4u) << events;
  EXPECT_EQ(events[0], nlohmann::json({{"group", nullptr}, {"name", "Tutorial0_OpenApp"}}));
  EXPECT_EQ(events[1], nlohmann::json({{"group", nullptr}, {"name", "Tutorial1_EnterGame (Login)"}}));
  const nlohmann::json offer = {{"group", "view_show"}, {"name", "GetDoubleCoinUI_show"}};
  const nlohmann::json paid = {{"group", "AdBtn_Vclick"}, {"name", "CoinUI_Getcoin_Vclick"}};
  // Gives the position of an event, or events.size() when it is absent.
  const auto at = [&](const nlohmann::json& e) { return std::find(events.begin(), events.end(), e) - events.begin(); };
  EXPECT_LT(at(offer), at(paid)) << events;
  // The comparison above would also hold with the paid event absent, as its position would then be
  // events.size(); this line rules that out.
  EXPECT_LT(at(paid), static_cast<std::ptrdiff_t>(events.size())) << events;
}

// An 8-year-old at 10:30 PM sees the night notice. OK takes it down, and the next frame puts it
// back while age and hour still call for it.
TEST(AdsDriver, AYoungPlayerAtNightGetsTheNoticeBackAfterOk) {
  testsupport::ScratchDir dir("ads-minors");
  // No frame runs between "minors ok" and the second dump; one there would already bring the
  // notice back.
  dir.write("s.txt", "frames 5\ndump " + dir.file("a.json") + "\nminors ok\ndump " + dir.file("b.json") +
                         "\nframes 1\ndump " + dir.file("c.json") + "\n");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) +
                                     " --set sdk_real_name_age=8 --clock \"6/15/2024 10:30:00 PM\" --script " +
                                     quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto a = testsupport::read_json(dir.file("a.json"))["minors"];
  EXPECT_EQ(a["age"], 8);
  EXPECT_EQ(a["night_notice"], true);
  EXPECT_EQ(a["time_notice"], false);
  EXPECT_EQ(testsupport::read_json(dir.file("b.json"))["minors"]["night_notice"], false);
  EXPECT_EQ(testsupport::read_json(dir.file("c.json"))["minors"]["night_notice"], true);
}

// Three runs share one user directory: the first answers the notice, the second must remember that
// answer, and the third tries to answer a notice that is no longer up.
TEST(AdsDriver, WithoutAutoConsentTheScriptAnswersTheFirstRunNotice) {
  testsupport::ScratchDir dir("ads-notice");
  dir.write("s.txt", "frames 3\ndump " + dir.file("a.json") + "\nnotice yes\nframes 1\n");
  const std::string user = quote(dir.file("user"));
  auto r = testsupport::run_headless("--user-dir " + user + " --no-auto-consent --script " + quote(dir.file("s.txt")) +
                                     " --dump " + quote(dir.file("b.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(testsupport::read_json(dir.file("a.json"))["minors"]["first_run_notice"], true);
  EXPECT_EQ(testsupport::read_json(dir.file("b.json"))["minors"]["first_run_notice"], false);
  // Accepted once, it is not shown again.
  r = testsupport::run_headless("--user-dir " + user + " --no-auto-consent --seconds 1 --dump " + quote(dir.file("c.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(testsupport::read_json(dir.file("c.json"))["minors"]["first_run_notice"], false);
  // Errors name the line.
  dir.write("bad.txt", "notice yes\n");
  r = testsupport::run_headless("--user-dir " + user + " --script " + quote(dir.file("bad.txt")));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("line 1"), std::string::npos) << r.output;
}

// The offerwall's offer button opens the store as the HUD's store button does, once the day's
// attendance is taken (the attendance popup keeps the store shut).
TEST(AdsDriver, TheOfferwallsOfferButtonOpensTheStore) {
  // The first run finishes the tutorial, and the second starts from what it saved in the same user
  // directory.
  testsupport::ScratchDir dir("ads-offerwall");
  const std::string user = "--user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = testsupport::run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  // The two dumps stand on either side of the button press, so the checks below can compare the
  // state before and after it.
  dir.write("s.txt", "wait 2\nhide UI-Popup_Attendance\nshow UI-Popup_Offerwall\nframes 2\ndump " + dir.file("before.json") +
                         "\npress UI-Popup_Offerwall/Btn_Offer\nwait 0.1\ndump " + dir.file("after.json") + "\nquit\n");
  auto r = testsupport::run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto before = testsupport::read_json(dir.file("before.json"));
  const auto after = testsupport::read_json(dir.file("after.json"));
  const auto& store = after["store_window"];
  ASSERT_EQ(store["open"], true) << store;
  EXPECT_FALSE(store["apple"].empty()) << "the store is filled";
  EXPECT_FALSE(store["apple"][0]["price"].get<std::string>().empty()) << store["apple"][0];
  // Finding the offerwall in the first dump gives its absence from the second a meaning: it was
  // open and has closed.
  bool wall = false;
  for (const auto& p : before["popups"]) wall = wall || p["name"] == "UI-Popup_Offerwall";
  ASSERT_TRUE(wall) << "the offerwall was shown";
  for (const auto& p : after["popups"]) EXPECT_NE(p["name"], "UI-Popup_Offerwall");
  // The offer button's touch and the store opener's, sound 0 each.
  EXPECT_EQ(after["sound"]["effects_played"].get<int>() - before["sound"]["effects_played"].get<int>(), 2);
}

// CallAds only writes its arguments to the log; the bridge's interstitial group setting is empty
// unless set, and read by nothing.
TEST(AdsDriver, CallAdsLogsItsPaymentsAndTheGroupSettingIsShown) {
  testsupport::ScratchDir dir("ads-call-ads");
  // The faulty line comes last because it ends the run with status 2; the dump before it is
  // already written by then.
  dir.write("s.txt", "call-ads paid 250 1\ncall-ads paid 0\ndump " + dir.file("d.json") + "\ncall-ads paid x\n");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " +
                                     quote(dir.file("s.txt")));
  EXPECT_EQ(r.status, 2) << r.output;  // the last line is refused
  EXPECT_NE(r.output.find("'x' is not 0 or 1"), std::string::npos) << r.output;
  const auto ads = testsupport::read_json(dir.file("d.json"))["ads"];
  EXPECT_EQ(ads["call_ads"], (nlohmann::json{{"video", nullptr}, {"interstitial", nullptr}, {"banner", nullptr},
                                              {"bannerShowing", false}}));
  EXPECT_EQ(ads["randomItemGroup"], "");
  // With no log to read, the text is empty and the two searches below fail as ordinary checks.
  const std::string log = engine::read_file(dir.path / "user" / "pawspa.log").value_or("");
  // "paid 250 1" gives amount and completion; with one argument, as in "paid 0", that argument is
  // the completion and no amount is logged.
  EXPECT_NE(log.find("CallAds.Paid: amount 250, completed true"), std::string::npos);
  EXPECT_NE(log.find("CallAds.Paid: completed false"), std::string::npos);

  dir.write("g.txt", "dump " + dir.file("g.json") + "\n");
  auto g = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --set sdk_random_item_group=Inters_A --script " +
                                     quote(dir.file("g.txt")));
  ASSERT_EQ(g.status, 0) << g.output;
  EXPECT_EQ(testsupport::read_json(dir.file("g.json"))["ads"]["randomItemGroup"], "Inters_A");
}

}  // namespace
