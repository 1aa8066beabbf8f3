// The leaderboard window on the fake backend: rows built one at a time, medals, names, the own
// row from the list or from the profile ("51+"), avatars downloaded or the guest's.
#include <gtest/gtest.h>

#include "engine/ui/picture_store.h"
#include "engine/ui/popup.h"
#include "game/boot/backend_auth.h"
#include "game/services/list_rankdata.h"
#include "game/services/ui_popup_ranking.h"
#include "online_fixture.h"
#include "platform/embedded/embedded_http_client.h"
#include "platform/fake/fake_http_client.h"
#include "platform/fake_game_backend.h"

namespace pawspa::testing {
namespace {

using platform::BackendOp;
using platform::LeaderboardEntry;

// Opens the leaderboard popup on a fake backend and runs frames while its rows appear one after
// another. Each test fills the boards first, then calls `start` and `open_board`. The own row
// comes from the list when it contains the id "ME", and otherwise from a profile request once the
// list is done. Avatars other than "guest" are downloaded; the fake web client records such
// requests, and the avatar test replaces it with a real client on a local server.
class RankingTest : public OnlineFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    backend = std::make_shared<platform::FakeGameBackend>(world->main_queue());
    backend->profiles["ME"] = {"ME", "Guest_ME", "guest"};
    world->provide<platform::GameBackend>(backend);
    fake_web = std::make_shared<platform::FakeHttpClient>(world->main_queue());
    world->provide<platform::HttpClient>(fake_web);
    // The fraction tells truncation from rounding: the own row must read 1234, not 1235.
    user().UserData_Honor = 1234.9;
  }
  void start(bool in_main = true) {
    // Without the main scene the board can still list rows, but it has no own row to show.
    if (in_main) {
      saved_game("3/5/2024 9:00:00 AM", true);
      start_main();
      popup().hide_all();
    }
    auto& auth = world->create_object("BackendAuth").add_component<BackendAuth>();
    // This id is how the board finds the player among the entries and whose profile it asks for.
    auth.backendId = "ME";
  }
  UI_Popup_Ranking& open_board() {
    popup().show(UI_Popup_Ranking::kPopup);
    return *popup().find(UI_Popup_Ranking::kPopup)->window<UI_Popup_Ranking>();
  }
  static List_RankData& row(engine::GameObject* o) { return *o->get_component<List_RankData>(); }
  // Positions count from zero: position 0 is shown as rank 1, position 49 as "50".
  static LeaderboardEntry entry(const std::string& id, const std::string& name, int position, int value,
                                const std::string& avatar = "guest") {
    return {id, name, position, value, avatar};
  }

  std::shared_ptr<platform::FakeGameBackend> backend;
  std::shared_ptr<platform::FakeHttpClient> fake_web;
};

TEST_F(RankingTest, AnEmptyListShowsOnlyTheOwnRowWith51PlusAndTheHonorTruncated) {
  start();
  UI_Popup_Ranking& board = open_board();
  run(0.3);
  EXPECT_EQ(board.select_menu, 0);
  EXPECT_TRUE(board.List_RankData_Global.empty());
  List_RankData& own = *board.RankData_Global_MyRanking;
  // With no entry for the player there is no exact rank, so the number is replaced by this text
  // and the medal stays hidden.
  EXPECT_EQ(own.T_Rank_no->text(), "51+");
  EXPECT_TRUE(own.T_Rank_no->object().active_self());
  EXPECT_FALSE(own.Rank_Icon->object().active_self());
  EXPECT_EQ(own.T_Rank_honor->text(), "<sprite=0>1234");
  EXPECT_EQ(own.T_Rank_name->text(), "Guest_ME");
  EXPECT_EQ(own.Rank_avata->sprite, own.Guest_Avata);
  EXPECT_DOUBLE_EQ(own.Rank_avata->object().transform().local_scale.x, 1.5);
  EXPECT_EQ(backend->count(BackendOp::player_profile, "ME"), 1);
  EXPECT_TRUE(fake_web->sent.empty()) << "\"guest\" downloads nothing";
  EXPECT_FALSE(board.loadBanner);
  // The time adds up to 0.8 s since opening; at 0.3 s the flag was still down.
  run(0.5);
  EXPECT_TRUE(board.loadBanner) << "the banner flag, 0.5 s after the window opened in the main scene";
}

TEST_F(RankingTest, ThePlayerAtTheTopHasTheMedalInTheListAndTheOwnRowWithoutAProfileRequest) {
  backend->global_board = {entry("ME", "Guest_ME", 0, 900), entry("B", "Nabi", 1, 800), entry("C", "Tofu", 2, 700),
                           entry("D", "Miso", 3, 600)};
  start();
  UI_Popup_Ranking& board = open_board();
  run(0.5);
  ASSERT_EQ(board.List_RankData_Global.size(), 4u);
  const std::string medals[] = {"UI/Rank_Medal_Gold", "UI/Rank_Medal_Silver", "UI/Rank_Medal_Bronze"};
  for (int i = 0; i < 3; ++i) {
    List_RankData& r = row(board.List_RankData_Global[static_cast<std::size_t>(i)]);
    // The medal and the number exclude each other: the first three rows show only the medal, the
    // fourth only its number.
    EXPECT_TRUE(r.Rank_Icon->object().active_self());
    EXPECT_FALSE(r.T_Rank_no->object().active_self());
    EXPECT_EQ(r.Rank_Icon->sprite, medals[i]);
  }
  List_RankData& fourth = row(board.List_RankData_Global[3]);
  EXPECT_EQ(fourth.T_Rank_no->text(), "4");
  EXPECT_FALSE(fourth.Rank_Icon->object().active_self());
  EXPECT_EQ(fourth.T_Rank_honor->text(), "<sprite=0>600");
  List_RankData& own = *board.RankData_Global_MyRanking;
  EXPECT_EQ(own.rank_no, 1);
  EXPECT_TRUE(own.Rank_Icon->object().active_self());
  // The honor is the 900 of the list entry, not the 1234.9 held locally, so the own row agrees
  // with the list above it.
  EXPECT_EQ(own.T_Rank_honor->text(), "<sprite=0>900");
  EXPECT_EQ(backend->count(BackendOp::player_profile), 0);
}

TEST_F(RankingTest, NamesFallBackToTheIdOnlyInTheGlobalListAndShowAsPlainText) {
  // One entry has no name and the other carries color markup, which a player could type as a name.
  backend->global_board = {entry("X1", "", 0, 50), entry("X2", "<color=#ff0000>Red", 1, 40)};
  backend->friends_board = {entry("F1", "", 0, 30)};
  start();
  UI_Popup_Ranking& board = open_board();
  run(0.5);
  ASSERT_EQ(board.List_RankData_Global.size(), 2u);
  EXPECT_EQ(row(board.List_RankData_Global[0]).T_Rank_name->text(), "X1");
  List_RankData& red = row(board.List_RankData_Global[1]);
  EXPECT_EQ(red.T_Rank_name->text(), "<color=#ff0000>Red");
  // With rich text off the tag is drawn as letters and cannot style the row.
  EXPECT_FALSE(red.T_Rank_name->rich);
  EXPECT_EQ(red.T_Rank_name->plain_text(), "<color=#ff0000>Red") << "shown literally";
  board.Select_Rank(1);
  run(0.5);
  EXPECT_FALSE(board.Field_Rank_Global->active_self());
  EXPECT_TRUE(board.Field_Rank_FB_Friends->active_self());
  ASSERT_EQ(board.List_RankData_FB_Friends.size(), 1u);
  // The friends' list leaves a missing name empty, where the global list showed the id.
  EXPECT_EQ(row(board.List_RankData_FB_Friends[0]).T_Rank_name->text(), "");
  EXPECT_EQ(board.RankData_Friends_MyRanking->T_Rank_no->text(), "51+") << "the profile fills the friends' own row";
  // A fetch again replaces the rows; it never adds to them.
  board.Select_Rank(0);
  // The second choice comes before any frame has run, so the first fetch is still unfinished. Two
  // rows at the end, not four, show that it was replaced.
  board.Select_Rank(0);
  run(0.5);
  EXPECT_EQ(board.List_RankData_Global.size(), 2u);
}

TEST_F(RankingTest, FiftyRowsTakeAboutTwoSecondsOneAtATime) {
  for (int i = 0; i < 50; ++i) backend->global_board.push_back(entry("P" + std::to_string(i), "N", i, 1000 - i));
  start();
  UI_Popup_Ranking& board = open_board();
  run(1.0);
  const auto halfway = board.List_RankData_Global.size();
  // 50 rows in about 2 s is some 25 per second, so around 25 are expected after 1 s; 20 to 30
  // leaves room for frame timing.
  EXPECT_GE(halfway, 20u);
  EXPECT_LE(halfway, 30u);
  EXPECT_TRUE(board.building(0));
  // 2.1 s in total, just enough for all 50 rows.
  run(1.1);
  EXPECT_EQ(board.List_RankData_Global.size(), 50u);
  EXPECT_FALSE(board.building(0));
  EXPECT_EQ(row(board.List_RankData_Global[49]).T_Rank_no->text(), "50");
}

// No empty own row stands under the list while it builds: it shows once filled, from the list
// (the player among the entries) or from the profile after the last entry.
TEST_F(RankingTest, TheOwnRowIsDrawnOnlyOnceFilled) {
  for (int i = 0; i < 50; ++i) backend->global_board.push_back(entry("P" + std::to_string(i), "N", i, 1000 - i));
  // The player stands in the friends' board but not in the global one, so one test covers both
  // sources of the own row.
  backend->friends_board = {entry("F1", "Nabi", 0, 900), entry("ME", "Guest_ME", 1, 800)};
  start();
  UI_Popup_Ranking& board = open_board();
  List_RankData& own = *board.RankData_Global_MyRanking;
  run(0.1);
  EXPECT_FALSE(own.object().active_self());
  run(1.7);
  EXPECT_TRUE(board.building(0));
  EXPECT_FALSE(own.object().active_self()) << "still building at 1.8 s";
  // At 2.3 s the list is complete, and only then does the profile fill the own row.
  run(0.5);
  EXPECT_FALSE(board.building(0));
  EXPECT_TRUE(own.object().active_self());
  EXPECT_EQ(own.T_Rank_no->text(), "51+");
  // From the list: the friends' own row shows once the player's entry is built.
  List_RankData& own_friends = *board.RankData_Friends_MyRanking;
  board.Select_Rank(1);
  // Choosing a board hides its own row at once, before the first entry is built.
  EXPECT_FALSE(own_friends.object().active_self());
  // The player is the second entry, and at about 0.04 s a row 0.1 s is enough to reach it.
  run(0.1);
  EXPECT_TRUE(own_friends.object().active_self());
  EXPECT_EQ(own_friends.rank_no, 2);
}

TEST_F(RankingTest, OutsideTheMainSceneBothOwnRowsHideAndErrorsAreOnlyLogged) {
  // The player is in the list, so the own rows below are hidden because of the scene and not for
  // want of data.
  backend->global_board = {entry("ME", "Guest_ME", 0, 900)};
  start(false);
  UI_Popup_Ranking& board = open_board();
  run(0.5);
  EXPECT_EQ(board.List_RankData_Global.size(), 1u);
  EXPECT_FALSE(board.RankData_Global_MyRanking->object().active_self());
  EXPECT_FALSE(board.RankData_Friends_MyRanking->object().active_self());
  EXPECT_EQ(backend->count(BackendOp::player_profile), 0);
  // Only the friends' request fails; the board stays empty and must not open the connection popup.
  backend->fail_next(BackendOp::friend_leaderboard);
  board.Select_Rank(1);
  run(0.5);
  EXPECT_TRUE(board.List_RankData_FB_Friends.empty());
  EXPECT_FALSE(popup().is_visible("UI-Popup_NeedInternet"));
}

TEST_F(RankingTest, AvatarsFromTheServerShowAt1Point2AndAMissingOneAsTheGuestAt1Point5) {
  // Goes before the entries because their addresses come from the server, and before `start` so
  // that the board finds the real client in place of the fake one.
  start_online([](const testsupport::LoopbackRequest& r) {
    if (r.path == "/cat.png") return testsupport::LoopbackReply{200, platform::EmbeddedHttpClient::picture("cat"), 0, "", "image/png"};
    // Status 200 with a body that is no picture: the download succeeds and the decoding must fail,
    // which also ends in the guest avatar.
    if (r.path == "/page.png") return testsupport::LoopbackReply{200, "<html>not a picture</html>"};
    return testsupport::LoopbackReply{404, "gone"};
  });
  backend->global_board = {entry("A", "Cat", 0, 9, server->url("/cat.png")), entry("B", "Gone", 1, 8, server->url("/gone.png")),
                           entry("C", "Page", 2, 7, server->url("/page.png"))};
  start();
  UI_Popup_Ranking& board = open_board();
  ASSERT_TRUE(pump_until([&] {
    // Rows appear one at a time, so without this check a partly built list with no download
    // running would end the wait too early.
    if (board.List_RankData_Global.size() < 3) return false;
    for (auto* o : board.List_RankData_Global)
      if (row(o).downloading()) return false;
    return true;
  }));
  List_RankData& cat = row(board.List_RankData_Global[0]);
  // `rfind` with position 0 tests for a prefix: a downloaded picture is named under "download/".
  EXPECT_EQ(cat.Rank_avata->sprite.rfind("download/", 0), 0u);
  EXPECT_DOUBLE_EQ(cat.Rank_avata->object().transform().local_scale.x, 1.2);
  EXPECT_TRUE(engine::picture_store(*world).find(cat.Rank_avata->sprite));
  for (std::size_t i : {1u, 2u}) {
    List_RankData& r = row(board.List_RankData_Global[i]);
    EXPECT_EQ(r.Rank_avata->sprite, r.Guest_Avata);
    EXPECT_DOUBLE_EQ(r.Rank_avata->object().transform().local_scale.x, 1.5);
  }
  // Closing the window lets the pictures go.
  popup().hide(UI_Popup_Ranking::kPopup);
  // The pictures are counted after one more frame, which gives the closing window the chance to
  // release them.
  world->frame(kFrame);
  EXPECT_EQ(engine::picture_store(*world).size(), 0u);
}

}  // namespace
}  // namespace pawspa::testing
