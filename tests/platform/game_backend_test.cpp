// The embedded local backend and the scriptable test backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "platform/embedded/embedded_game_backend.h"
#include "platform/fake_game_backend.h"

namespace {

namespace fs = std::filesystem;
using platform::BackendData;
using platform::BackendError;
using platform::BackendLogin;

// The process id keeps test programs running side by side apart, but every Folder in one process
// has the same path, so only one may be alive at a time. The constructor deletes as well, in case
// an earlier run with the same id ended without its destructor.
struct Folder {
  fs::path path = fs::temp_directory_path() / ("pawspa-backend-" + std::to_string(::getpid()));
  Folder() { fs::remove_all(path); }
  ~Folder() { fs::remove_all(path); }
};

// The clock is set to a given date instead of the host's time. Calling this twice with the same
// folder plays a restart of the game: only what was written to disk carries over.
std::unique_ptr<engine::World> make_world(const fs::path& user) {
  engine::WorldOptions o;
  o.user_dir = user;
  o.log_to_file = false;
  o.device_clock = std::make_unique<engine::VirtualDeviceClock>(engine::DateTime::from_civil_or_min({2025, 3, 1, 12, 0, 0, 0}), 0);
  return std::make_unique<engine::World>(std::move(o));
}

TEST(EmbeddedGameBackend, KeepsOnePlayerPerIdentifierWithItsDataAcrossRuns) {
  Folder f;
  std::string first_id;
  {
    auto w = make_world(f.path);
    platform::EmbeddedGameBackend b(*w);
    BackendLogin login;
    bool answered = false;
    // The second argument allows an account to be created when the identifier is unknown.
    b.login_with_custom_id("device-secret-1", true, [&](const BackendLogin& l) { login = l, answered = true; }, nullptr);
    EXPECT_FALSE(answered) << "replies come later, on the main thread";
    w->frame(1.0 / 60);
    ASSERT_TRUE(answered);
    EXPECT_TRUE(login.newly_created);
    EXPECT_EQ(login.player_id.size(), 16u);
    first_id = login.player_id;
    int done = 0;
    // Both updates wait for the same frame, so the counter reaches 2 after a single one.
    b.update_user_data("Report", "[1,2]", [&] { ++done; }, nullptr);
    b.update_display_name("Guest_" + first_id, [&] { ++done; }, nullptr);
    w->frame(1.0 / 60);
    EXPECT_EQ(done, 2);
  }
  // The block above has ended, so the first world and backend are gone and everything below has to
  // come from the stored file.
  auto w = make_world(f.path);
  platform::EmbeddedGameBackend b(*w);
  BackendLogin again;
  b.login_with_custom_id("device-secret-1", true, [&](const BackendLogin& l) { again = l; }, nullptr);
  BackendData data;
  // Sent before the login's reply has been delivered. Requests queued behind a login in the same
  // frame already act for that player.
  b.get_user_data({"Report", "Tutorial"}, [&](const BackendData& d) { data = d; }, nullptr);
  engine::DateTime now;
  const engine::DateTime asked = w->device_clock().utc_now();
  b.get_server_time([&](engine::DateTime t) { now = t; }, nullptr);
  w->frame(1.0 / 60);
  EXPECT_EQ(again.player_id, first_id);
  EXPECT_FALSE(again.newly_created);
  // "Tutorial" was asked for but never written, so the reply holds "Report" alone and no empty
  // entry.
  EXPECT_EQ(data, (BackendData{{"Report", "[1,2]"}})) << "missing keys are absent from the reply";
  EXPECT_EQ(now, asked);

  auto store = engine::read_file(f.path / platform::EmbeddedGameBackend::kStoreFile);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->find("device-secret-1"), std::string::npos) << "the login identifier is not stored in clear";
}

// The broken store must not stop the backend from working: it starts without accounts, reports
// ordinary errors and can still create a player.
TEST(EmbeddedGameBackend, RequestsBeforeALoginFailAndAnUnreadableStoreIsKeptAside) {
  Folder f;
  fs::create_directories(f.path / "Backend");
  { std::ofstream(f.path / platform::EmbeddedGameBackend::kStoreFile) << "{not json"; }
  auto w = make_world(f.path);
  platform::EmbeddedGameBackend b(*w);
  std::vector<std::string> errors;
  auto err = [&](const BackendError& e) { errors.push_back(e.code); };
  b.get_user_data({"Report"}, nullptr, err);
  b.update_user_data("Report", "x", nullptr, err);
  // With creation not allowed, an unknown identifier is an error; the same identifier succeeds two
  // lines below, where creation is allowed.
  b.login_with_custom_id("new-device", false, nullptr, err);
  bool ok = false;
  b.login_with_custom_id("new-device", true, [&](const BackendLogin&) { ok = true; }, err);
  w->frame(1.0 / 60);
  // The errors arrive in the order of the requests, all in one frame.
  EXPECT_EQ(errors, (std::vector<std::string>{"not_logged_in", "not_logged_in", "account_not_found"}));
  EXPECT_TRUE(ok);
  bool aside = false;
  // The search is recursive because the store may lie in a subfolder. It looks for the store's own
  // file name followed by ".bad-" and leaves the rest of the name open.
  for (const auto& e : fs::recursive_directory_iterator(f.path))
    aside |= e.path().filename().string().starts_with(fs::path(platform::EmbeddedGameBackend::kStoreFile).filename().string() + ".bad-");
  EXPECT_TRUE(aside);
}

// Sets up one failure, one delay and one held request, then drains the queue step by step to see
// which reply arrives when.
TEST(FakeGameBackend, ScriptsFailuresDelaysAndHeldRequestsAndLogsThem) {
  engine::MainQueue q;
  platform::FakeGameBackend b(q);
  b.user_data["Report"] = "[]";
  // Applies to the next read only: the first get_user_data fails and the second, for the same key,
  // succeeds.
  b.fail_next(platform::BackendOp::get_user_data);
  b.set_delay_frames(platform::BackendOp::login, 2);
  std::vector<std::string> seen;
  b.get_user_data({"Report"}, [&](const BackendData&) { seen.push_back("data"); },
                  [&](const BackendError&) { seen.push_back("error"); });
  b.get_user_data({"Report"}, [&](const BackendData& d) { seen.push_back("data " + d.at("Report")); }, nullptr);
  b.login_with_custom_id("id", true, [&](const BackendLogin&) { seen.push_back("login"); }, nullptr);
  b.hold(platform::BackendOp::server_time);
  b.get_server_time([&](engine::DateTime) { seen.push_back("time"); }, nullptr);

  // The first drain delivers the two reads, the second nothing, and the third the login, which was
  // set two frames back.
  q.drain();
  EXPECT_EQ(seen, (std::vector<std::string>{"error", "data []"}));
  q.drain();
  EXPECT_EQ(seen.back(), "data []");
  q.drain();
  EXPECT_EQ(seen.back(), "login") << "two frames later than the others";
  // Only the held time request is left; a held request stays out of every drain until it is
  // released.
  EXPECT_EQ(b.pending(), 1u);
  // Releasing puts the reply on the queue, so one more drain is needed before the callback runs.
  b.deliver_pending();
  q.drain();
  EXPECT_EQ(seen.back(), "time");
  // The failed read counts too, since requests are recorded when made, whatever their answer.
  EXPECT_EQ(b.count(platform::BackendOp::get_user_data, "Report"), 2);
  EXPECT_EQ(b.requests.size(), 4u);
  EXPECT_EQ(b.requests[0].kind, "get_user_data");
  EXPECT_EQ(b.requests[0].keys, std::vector<std::string>{"Report"});
}

// Without a queue the callback runs inside the call itself, so the first two replies are there
// with no drain. Success and failure share one callback, told apart by the ok flag.
TEST(FakeGameBackend, WithoutAQueueAnswersAtOnceAndReadsInOneCallback) {
  platform::FakeGameBackend b;
  b.user_data["Report"] = "[1]";
  b.fail_keys["Guest"] = "ServiceUnavailable";
  std::vector<platform::GetUserDataResult> replies;
  platform::GameBackend& port = b;
  port.get_user_data({"Report"}, [&](platform::GetUserDataResult r) { replies.push_back(r); });
  port.get_user_data({"Guest"}, [&](platform::GetUserDataResult r) { replies.push_back(r); });
  // From here replies wait, so the third read leaves the count at 2 until deliver_pending()
  // releases it and returns how many it delivered.
  b.hold_replies = true;
  port.get_user_data({"Tutorial"}, [&](platform::GetUserDataResult r) { replies.push_back(r); });
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_TRUE(replies[0].ok);
  EXPECT_EQ(replies[0].data.at("Report"), "[1]");
  EXPECT_FALSE(replies[1].ok);
  EXPECT_NE(replies[1].error.find("ServiceUnavailable"), std::string::npos);
  EXPECT_EQ(b.deliver_pending(), 1u);
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_TRUE(replies[2].ok);
  // A key the backend does not hold is a successful read with no entry, not an error.
  EXPECT_TRUE(replies[2].data.empty());
}

}  // namespace

namespace {

// A data folder with three seeded players, one of them a friend.
std::unique_ptr<engine::World> world_with_seeds(const fs::path& root) {
  fs::create_directories(root / "data" / "Backend");
  // The last three rows are faulty on purpose: an empty id, a text in place of an object, and an
  // honor that is not a number. They must be skipped without losing the three good players before
  // them.
  std::ofstream(root / "data" / "Backend" / "seed_players.json") << R"({"players": [
    {"player_id": "AAA", "display_name": "Mochi", "avatar_url": "https://a/1.png", "honor": 900, "friend": false},
    {"player_id": "BBB", "display_name": "", "avatar_url": "guest", "honor": 500, "friend": true},
    {"player_id": "CCC", "display_name": "Tofu", "avatar_url": "", "honor": 100, "friend": false},
    {"player_id": "", "honor": 50}, "junk", {"player_id": "DDD", "honor": "lots"}]})";
  engine::WorldOptions o;
  o.user_dir = root / "user";
  o.data_dir = root / "data";
  o.log_to_file = false;
  return std::make_unique<engine::World>(std::move(o));
}

}  // namespace

// The local player's 600 falls between the seeded 900 and 500, which gives the order AAA, me, BBB,
// CCC.
TEST(EmbeddedGameBackend, LeaderboardsRankSeededAndLocalPlayersAndReadProfiles) {
  Folder f;
  auto w = world_with_seeds(f.path);
  platform::EmbeddedGameBackend b(*w);
  BackendError error;
  // Seeded players are there already, yet reading a board before the login is still refused.
  b.get_leaderboard("Ranking Honor", 0, 50, nullptr, [&](const BackendError& e) { error = e; });
  w->frame(1.0 / 60);
  EXPECT_EQ(error.code, "not_logged_in");
  std::string me;
  // The login, the name and the statistic go out together; the player id is only known once the
  // frame has delivered the login's reply.
  b.login_with_custom_id("device", true, [&](const BackendLogin& l) { me = l.player_id; }, nullptr);
  b.update_display_name("Guest_me", nullptr, nullptr);
  b.update_statistic("Ranking Honor", 600, nullptr, nullptr);
  w->frame(1.0 / 60);
  platform::Leaderboard global, friends, page;
  b.get_leaderboard("Ranking Honor", 0, 50, [&](const platform::Leaderboard& l) { global = l; }, nullptr);
  b.get_friend_leaderboard("Ranking Honor", 0, 50, [&](const platform::Leaderboard& l) { friends = l; }, nullptr);
  b.get_leaderboard("Ranking Honor", 1, 2, [&](const platform::Leaderboard& l) { page = l; }, nullptr);
  w->frame(1.0 / 60);
  ASSERT_EQ(global.size(), 4u) << "seeds without an id or a whole honor are left out";
  EXPECT_EQ(global[0].player_id, "AAA");
  EXPECT_EQ(global[0].avatar_url, "https://a/1.png");
  EXPECT_EQ(global[1].player_id, me);
  EXPECT_EQ(global[1].display_name, "Guest_me");
  EXPECT_EQ(global[1].value, 600);
  EXPECT_EQ(global[2].display_name, "") << "an unnamed player stays unnamed";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(global[static_cast<std::size_t>(i)].position, i);
  // The friends' board holds the caller as well as BBB, the only seeded friend.
  ASSERT_EQ(friends.size(), 2u);
  EXPECT_EQ(friends[0].player_id, me);
  EXPECT_EQ(friends[1].player_id, "BBB");
  EXPECT_EQ(friends[1].position, 1) << "positions count within the friends";
  ASSERT_EQ(page.size(), 2u);
  // The page starts at row 1 and keeps the positions of the whole board, so its first row says 1
  // and not 0.
  EXPECT_EQ(page[0].position, 1);

  platform::PlayerProfile mine, seeded;
  BackendError unknown;
  b.get_player_profile(me, [&](const platform::PlayerProfile& p) { mine = p; }, nullptr);
  b.get_player_profile("CCC", [&](const platform::PlayerProfile& p) { seeded = p; }, nullptr);
  b.get_player_profile("ZZZ", nullptr, [&](const BackendError& e) { unknown = e; });
  BackendError bad_count;
  // The board calls above ask for 50 rows or fewer and pass; 101 is over the allowed count and is
  // refused rather than cut down.
  b.get_leaderboard("Ranking Honor", 0, 101, nullptr, [&](const BackendError& e) { bad_count = e; });
  w->frame(1.0 / 60);
  EXPECT_EQ(mine.display_name, "Guest_me");
  EXPECT_EQ(seeded.display_name, "Tofu");
  EXPECT_EQ(unknown.code, "not_found");
  EXPECT_EQ(bad_count.code, "invalid_request");
}

// "UpdatePlayerRank" stores the caller's honor as its "Ranking Honor"; the caller is a game client,
// so anything but a whole number from 0 to the 32-bit limit is refused and nothing is stored.
TEST(EmbeddedGameBackend, TheRankScriptStoresAWholeHonorAndRefusesEverythingElse) {
  Folder f;
  auto w = make_world(f.path);
  platform::EmbeddedGameBackend b(*w);
  // Runs one script and one frame. The preset "(no reply)" and the empty error code show which of
  // the two callbacks ran: a success changes only the result, a refusal only the error.
  auto run = [&](const std::string& name, const std::string& arguments) {
    std::string result = "(no reply)";
    BackendError error;
    b.execute_script(
        name, arguments, [&](const std::string& r) { result = r; }, [&](const BackendError& e) { error = e; });
    w->frame(1.0 / 60);
    return std::make_pair(result, error);
  };
  // Reads the honor back through the friends' board, where the caller is the first row as long as
  // no friend ranks higher. -1 stands for an empty board and cannot be confused with a stored
  // honor, since negative ones are refused.
  auto stored = [&] {
    platform::Leaderboard board;
    b.get_friend_leaderboard(
        "Ranking Honor", 0, 1, [&](const platform::Leaderboard& l) { board = l; }, nullptr);
    w->frame(1.0 / 60);
    return board.empty() ? -1 : board[0].value;
  };
  // The argument is a good one, so the refusal can only come from the missing login.
  EXPECT_EQ(run("UpdatePlayerRank", R"({"Honor": 5})").second.code, "not_logged_in");
  b.login_with_custom_id("device", true, nullptr, nullptr);
  w->frame(1.0 / 60);

  // 7.0 is accepted because its value is whole, 2147483647 is the largest value allowed, and keys
  // other than "Honor" are ignored.
  for (const auto& [arguments, honor] :
       std::vector<std::pair<std::string, int>>{{R"({"Honor": 250000})", 250000},
                                                {R"({"Honor": 0})", 0},
                                                {R"({"Honor": 7.0})", 7},
                                                {R"({"Honor": 2147483647})", 2147483647},
                                                {R"({"Honor": 12, "Other": "x"})", 12}}) {
    const auto [result, error] = run("UpdatePlayerRank", arguments);
    EXPECT_EQ(error.code, "") << arguments;
    // With exceptions turned off, a reply that is not JSON parses to a discarded value, which
    // fails the comparison instead of ending the test by a throw.
    EXPECT_EQ(nlohmann::json::parse(result, nullptr, false), (nlohmann::json{{"Honor", honor}})) << arguments;
    EXPECT_EQ(stored(), honor) << arguments;
  }
  // Leaves a known 300 behind. No refused case below carries that number, so any wrongly stored
  // value would show.
  run("UpdatePlayerRank", R"({"Honor": 300})");
  struct Refused {
    std::string name, arguments, code;
  };
  for (const auto& c : std::vector<Refused>{
           {"UpdatePlayerRank", R"({})", "invalid_argument"},                   // missing
           {"UpdatePlayerRank", R"({"honor": 10})", "invalid_argument"},        // missing (the key is "Honor")
           {"UpdatePlayerRank", R"({"Honor": -1})", "invalid_argument"},        // negative
           {"UpdatePlayerRank", R"({"Honor": -0.5})", "invalid_argument"},      // negative, fractional
           {"UpdatePlayerRank", R"({"Honor": 250000.9})", "invalid_argument"},  // fractional
           {"UpdatePlayerRank", R"({"Honor": "250000"})", "invalid_argument"},  // a text
           {"UpdatePlayerRank", R"({"Honor": true})", "invalid_argument"},      // a flag
           {"UpdatePlayerRank", R"({"Honor": null})", "invalid_argument"},
           {"UpdatePlayerRank", R"({"Honor": [1]})", "invalid_argument"},
           {"UpdatePlayerRank", R"({"Honor": 2147483648})", "invalid_argument"},  // past the int range
           {"UpdatePlayerRank", R"({"Honor": 1e300})", "invalid_argument"},
           {"UpdatePlayerRank", R"([{"Honor": 10}])", "invalid_argument"},                           // not an object
           {"UpdatePlayerRank", R"({"Honor": 10)", "invalid_argument"},                              // not JSON
           {"UpdatePlayerRank", std::string(300, '[') + std::string(300, ']'), "invalid_argument"},  // too deep
           {"DeletePlayer", R"({"Honor": 10})", "unknown_script"}}) {
    const auto [result, error] = run(c.name, c.arguments);
    EXPECT_EQ(result, "(no reply)") << c.arguments;
    EXPECT_EQ(error.code, c.code) << c.arguments;
    // Checked after each case, so a value that slipped in is reported with the arguments that
    // caused it.
    EXPECT_EQ(stored(), 300) << c.arguments << ": nothing is stored";
  }
}
