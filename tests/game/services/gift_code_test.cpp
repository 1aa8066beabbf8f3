// Gift codes end to end: the code-entry popup, the claim sent to a loopback reward service
// (scripted per code), and the reply applied: credits, "CodesUsed", texts, toasts and the window.
#include <gtest/gtest.h>

#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/services/http_password_request.h"
#include "game/services/http_request_core.h"
#include "game/services/reward_response.h"
#include "game/services/test_request.h"
#include "online_fixture.h"
#include "platform/http_client.h"

namespace pawspa::testing {
namespace {

using testsupport::LoopbackReply;
using testsupport::LoopbackRequest;

// Drives gift codes from the entry popup through a real HTTP client to a local server and back
// into the player's balances. The server picks its answer by the submitted code, so each test
// chooses a scenario just by what it types. `redeem` types, presses accept and runs frames until
// the claim has settled; tests that must act while the claim is still in flight use `type` and do
// their own waiting. Results are read from the resource values, the "CodesUsed" preference, the
// last toast and the popup's visibility.
std::string pawspa_reply(const std::string& bundles, const std::string& game = "Pawspa") {
  return R"({"success":1,"message":"","game":")" + game + R"(","reply":"Gift!","bundles":)" + bundles + "}";
}

// The reward service: one scripted answer per code.
LoopbackReply service(const LoopbackRequest& r) {
  std::string code;
  // The code arrives escaped twice, so it is undone twice: `form_decode` turns hello%2520world
  // into hello%20world, and `url_unescape` gives "hello world".
  for (const auto& [name, value] : platform::form_decode(r.body))
    if (name == "reward") code = platform::url_unescape(value);
  // The kinds are spelled in mixed letter case on purpose, and the GEMS entry must not stop the
  // other three from being credited.
  if (code == "good")
    return {200, pawspa_reply(R"([{"quantity":100,"reward_type":"CHURU"},{"quantity":7,"reward_type":"wool"},)"
                              R"({"quantity":3,"reward_type":"Honor"},{"quantity":9,"reward_type":"GEMS"}])")};
  if (code == "apple") return {200, pawspa_reply(R"([{"quantity":500,"reward_type":"apple"}])")};
  if (code == "other") return {200, pawspa_reply(R"([{"quantity":500,"reward_type":"APPLE"}])", "Doghouse")};
  if (code == "empty") return {200, pawspa_reply("[]")};
  if (code == "garbage") return {200, "not json {"};
  // The body alone would pay 500 apples; only the status 500 makes this reply unusable.
  if (code == "broken") return {500, pawspa_reply(R"([{"quantity":500,"reward_type":"APPLE"}])")};
  if (code == "nobundles") return {200, R"({"success":1,"game":"Pawspa","reply":"x"})"};
  // Trailing spaces leave the JSON valid, so the 71,680 bytes of padding are the one reason to
  // refuse it.
  if (code == "huge") return {200, pawspa_reply("[]") + std::string(70 * 1024, ' ')};
  // The answer is held back 3 seconds, past the client's one-second time-out.
  if (code == "slow") return {200, pawspa_reply(R"([{"quantity":500,"reward_type":"APPLE"}])"), 3.0};
  // Of these six bundles only the 12 is payable: the others are negative, above the limit of
  // 1,000,000, fractional, a string, or without a quantity.
  if (code == "quantities")
    return {200, pawspa_reply(R"([{"quantity":-5,"reward_type":"APPLE"},{"quantity":3000000000,"reward_type":"APPLE"},)"
                              R"({"quantity":1.5,"reward_type":"APPLE"},{"quantity":"7","reward_type":"APPLE"},)"
                              R"({"quantity":12,"reward_type":"APPLE"},{"reward_type":"APPLE"}])")};
  // Every code not listed above ends here, including "ood", "hello world" and the pass phrase.
  return {404, R"({"success":0,"message":"unknown code"})"};
}

class GiftCodeTest : public OnlineFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    saved_game("3/5/2024 9:00:00 AM", true);
    // The expected balances build on this 1000: 1500 after an apple code, 1012 after the mixed
    // quantities.
    user().UserData_Apple = 1000;
    start_main();
    popup().hide_all();
    start_online(service);
  }
  // Opens the window when it is hidden, so a test can redeem several codes in a row although a
  // settled claim closes it.
  HttpPasswordRequest& entry() {
    if (!popup().is_visible(HttpPasswordRequest::kPopup)) popup().show(HttpPasswordRequest::kPopup);
    return *popup().find(HttpPasswordRequest::kPopup)->window<HttpPasswordRequest>();
  }
  std::string field() { return entry()._inputField->text(); }
  // Types the code, presses accept and waits for the claim's answer.
  void redeem(const std::string& code) {
    type(code);
    // Both counts matter: the transfer can be over while its callback still waits in the main
    // queue. For a code that sends nothing, both are zero after the first frame. A failed
    // assertion here leaves only this helper, not the calling test.
    ASSERT_TRUE(pump_until([&] { return web->in_flight() == 0 && world->main_queue().pending() == 0; }))
        << "no answer for " << code;
    world->frame(kFrame);
  }
  void type(const std::string& code) {
    entry()._inputField->set_text(code);
    entry()._acceptButton->on_click();
  }
  ResourcesManager& r() { return *ResourcesManager::instance(*world); }
  std::string used() { return world->prefs().get_string("CodesUsed", ""); }
  bool open() { return popup().is_visible(HttpPasswordRequest::kPopup); }
  std::string last_toast() { return gm().sent_messages().empty() ? "" : gm().sent_messages().back(); }
};

TEST_F(GiftCodeTest, AGoodCodeCreditsOnceAndASecondTryShowsItUsed) {
  const int churu = r().Value_Churu, wool = r().Value_Wool;
  redeem("Good");
  EXPECT_EQ(r().Value_Churu, churu + 100);
  EXPECT_EQ(r().Value_Wool, wool + 7);
  EXPECT_DOUBLE_EQ(r().Value_Honor, 3);
  // The code is stored in lower case with a closing comma, which is why "GOOD" is recognised next.
  EXPECT_EQ(used(), "good,");
  EXPECT_EQ(last_toast(), "Popup_Safe_Success");
  EXPECT_FALSE(open());
  // Again, in other letters: already used, the window stays, nothing more.
  redeem("GOOD");
  EXPECT_EQ(field(), "!UwU!");
  EXPECT_TRUE(open());
  EXPECT_EQ(r().Value_Churu, churu + 100);
  EXPECT_EQ(used(), "good,");
  // A code that is only the end of a used one is not used.
  redeem("ood");
  // "good," ends in "ood,", so a plain text search would call this code used. The request proves
  // that whole entries are compared.
  EXPECT_EQ(server->requests().back().body.find("reward=ood&") != std::string::npos, true) << "sent";
  EXPECT_EQ(last_toast(), "Popup_Safe_Fail") << "and unknown to the service";
  EXPECT_EQ(used(), "good,");
}

TEST_F(GiftCodeTest, RepliesOfAnotherGameEmptyBundlesAndLetterCaseOfTheKind) {
  redeem("other");
  EXPECT_EQ(field(), "UwU");
  EXPECT_TRUE(open());
  EXPECT_EQ(r().Value_Apple, 1000);
  // A reply for another game leaves the code unrecorded and the window open.
  EXPECT_EQ(used(), "");
  redeem("empty");
  // An empty bundle list still counts as a success: the code is used up although nothing is paid.
  EXPECT_EQ(used(), "empty,");
  EXPECT_EQ(r().Value_Apple, 1000);
  EXPECT_EQ(last_toast(), "Popup_Safe_Success");
  EXPECT_FALSE(open());
  redeem("apple");
  EXPECT_EQ(r().Value_Apple, 1500);
}

TEST_F(GiftCodeTest, UnusableRepliesTakeTheErrorPathInTime) {
  for (const char* code : {"garbage", "broken", "nobundles", "huge", "slow", "unknown"}) {
    SCOPED_TRACE(code);
    const auto started = std::chrono::steady_clock::now();
    redeem(code);
    // The bound lies between the 1 s time-out and the 3 s delay of "slow", so waiting for the late
    // answer would fail.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2500));
    EXPECT_EQ(last_toast(), "Popup_Safe_Fail");
    EXPECT_FALSE(open());
    EXPECT_EQ(used(), "");
    EXPECT_EQ(r().Value_Apple, 1000);
  }
}

TEST_F(GiftCodeTest, OnlyWholeQuantitiesFromOneToTheLimitCount) {
  redeem("quantities");
  // Bad bundles are skipped one by one; they neither spoil the reply nor stop the 12 that follows
  // them.
  EXPECT_EQ(r().Value_Apple, 1012);
  EXPECT_EQ(used(), "quantities,");
}

TEST_F(GiftCodeTest, TheFormGoesOutInOrderWithTheCodeLowerCasedAndEscapedOnce) {
  redeem("Hello World");
  const auto requests = server->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/api/claimV2/");
  // Lower-casing gives "hello world", the first escape hello%20world, and form encoding turns its
  // % into %25. Comparing the whole body also fixes the order of the fields.
  EXPECT_EQ(requests[0].body, "uuid=" + device->id + "&reward=hello%2520world&gameName=Pawspa");
  const auto& form = Quobrix::Http::HttpRequestCore::Instance(*world)->last_form();
  ASSERT_EQ(form.size(), 3u);
  EXPECT_EQ(form[0].second, "***") << "the install id is not kept for the driver";
}

TEST_F(GiftCodeTest, TheCodeRecordedIsTheOneSentWhateverTheFieldHoldsLater) {
  type("Apple");
  // The field changes after accept, so recording has to use the code captured at the press and not
  // read the field again.
  entry()._inputField->set_text("something else");
  ASSERT_TRUE(pump_until([&] { return !open(); }));
  EXPECT_EQ(used(), "apple,");
  EXPECT_EQ(r().Value_Apple, 1500);
}

TEST_F(GiftCodeTest, AReplyAfterTheWindowClosedIsStillApplied) {
  type("apple");
  // Hiding the window with the claim unanswered shows that crediting does not depend on the popup
  // being open.
  popup().hide(HttpPasswordRequest::kPopup);
  ASSERT_TRUE(pump_until([&] { return r().Value_Apple == 1500; }));
  EXPECT_EQ(used(), "apple,");
}

TEST_F(GiftCodeTest, PrivacyWordsOpenTheirPanelsAndSendNothing) {
  for (const char* word : {"ccpa", "CcPa", "gdpr"}) {
    SCOPED_TRACE(word);
    popup().hide_all();
    HttpPasswordRequest& e = entry();
    e._inputField->set_text(word);
    e.OnButtonClick();
    EXPECT_EQ(e._inputField->text(), "");
    EXPECT_FALSE(open());
    EXPECT_TRUE(popup().is_visible(std::string(word[0] == 'g' ? "UI-Popup_Privacy_GDPR" : "UI-Popup_Privacy_CCPA")));
    world->frame(kFrame);
  }
  // The condition never holds, so this simply runs frames for 0.2 s, giving a request sent by
  // mistake time to reach the server.
  pump_until([] { return false; }, 0.2);
  EXPECT_TRUE(server->requests().empty());
}

TEST_F(GiftCodeTest, WithoutTheDeveloperToolsThePassPhraseIsAnOrdinaryCode) {
  redeem("dog!move@tub@rank!");
  EXPECT_EQ(gm().EditorMode, 0);
  const auto requests = server->requests();
  ASSERT_EQ(requests.size(), 1u);
  // Each sign is escaped twice, as in "!" to %21 to %2521, and the phrase travels like any other
  // code.
  EXPECT_NE(requests[0].body.find("reward=dog%2521move%2540tub%2540rank%2521&"), std::string::npos);
}

TEST(GiftCodeReplies, TheParserTakesOnlyObjectsWithABundlesArray) {
  using Quobrix::Http::RewardResponseParser;
  // These fail on the top-level kind, a "bundles" that is no array or is absent, or text that is
  // cut short.
  for (const char* bad : {"", "[]", "null", "{\"bundles\":{}}", "{\"game\":\"Pawspa\"}", "{\"bundles\":[1,2", "\"bundles\""})
    EXPECT_FALSE(RewardResponseParser::ParseData(bad)) << bad;
  // Wrong kinds inside an accepted reply are tolerated: the bare 3 is dropped, and the string "2"
  // leaves its bundle without a quantity.
  const auto r = RewardResponseParser::ParseData(
      R"({"success":"yes","reply":7,"game":"Pawspa","bundles":[3,{"quantity":2,"reward_type":"WOOL"},{"quantity":"2"}]})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->reply, "") << "a field of the wrong kind reads as empty";
  ASSERT_EQ(r->bundles.size(), 2u);
  EXPECT_EQ(r->bundles[0].quantity, 2);
  EXPECT_FALSE(r->bundles[1].quantity);
  // Empty pieces vanish, so the doubled and the closing comma add no entries.
  EXPECT_EQ(TestRequest::Codes_Used("Abc,,x,"), (std::vector<std::string>{"abc", "x"}));
}

}  // namespace
}  // namespace pawspa::testing
