// A request for a new game starts one, through the driver, over a played game (125,456 apples,
// 300 churu, attendance day 1 claimed): Options -> Delete data and the title's guest login give
// LoadType 1 with 1,000 apples, 30 churu, the attendance board unclaimed and every one of the 26
// save files written again as a first start writes it, also when the game quits in the frame of
// the request (the request is on disk before the scene changes). Lost preferences alone still load
// the saved game.
#include <gtest/gtest.h>

#include "app/played_game_fixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::quote;

constexpr const char* kDeleteData =
    "wait 2\noptions\npress UI-Popup_Option/Btn_Delete\npress UI-Popup_DeleteData/Btn_Confirm\n";
// The title scene's guest button, pressed on the title scene's first frame.
constexpr const char* kGuestLogin = "show UI-TitlePopup_GuestLogin\nboot_press UI-TitlePopup_GuestLogin/Btn_Guest\n";

struct Case {
  const char* name;
  std::function<void(const fs::path& user)> before;  // done to the folder before the first run
  std::string first;                                 // the first run's script
  bool until_main;  // the first run starts its script in the main scene (else on the title scene)
  bool restart;     // a second start follows the first run
  bool new_game;    // the start that follows is a new game
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class NewGame : public ::testing::TestWithParam<Case> {};

TEST_P(NewGame, TheRequestStartsANewGameAndNothingElseDoes) {
  const Case& c = GetParam();
  testsupport::ScratchDir dir(std::string("new-game-") + c.name);
  const fs::path user = dir.path / "user";
  std::string error;
  ASSERT_TRUE(testsupport::PlayedGameFixture::copy_to(user, &error)) << error;
  std::map<std::string, std::string> played;  // the files' bytes: a sealed file written again differs
  for (const auto& [name, json] : testsupport::opened_tables(user / "Save"))
    played[name] = engine::read_file(user / "Save" / name).value_or("");
  if (c.before) c.before(user);
  const std::string common = "--user-dir " + quote(user.string()) + " --clock " + testsupport::kFixtureClock;

  dir.write("first.txt", c.first);
  const std::string dump = dir.file("dump.json");
  auto r = testsupport::run_headless(common + (c.until_main ? " --until Main" : "") + " --script " +
                                     quote(dir.file("first.txt")) + (c.restart ? "" : " --dump " + quote(dump)));
  ASSERT_EQ(r.status, 0) << r.output;
  if (c.restart) {
    dir.write("second.txt", "wait 2\nquit\n");
    r = testsupport::run_headless(common + " --until Main --script " + quote(dir.file("second.txt")) + " --dump " +
                                  quote(dump));
    ASSERT_EQ(r.status, 0) << r.output;
  }
  const auto d = testsupport::read_json(dump);
  ASSERT_EQ(d["scene"], "Main") << r.output;
  EXPECT_EQ(d["boot"]["new_game_requested"], false) << "a request stands only until the new game is on disk";
  const auto& balances = d["currencies"]["balances"];
  const auto& attendance = d["attendance"];
  if (!c.new_game) {
    EXPECT_EQ(d["boot"]["LoadType"], 2);
    EXPECT_EQ(balances["apple"], testsupport::kPlayedApples);
    EXPECT_EQ(balances["churu"], testsupport::kPlayedChuru);
    EXPECT_EQ(attendance["GetAttendance"], 1);
    return;
  }
  EXPECT_EQ(d["boot"]["LoadType"], 1);
  EXPECT_EQ(balances["apple"], 1000);
  EXPECT_EQ(balances["churu"], 60);
  EXPECT_EQ(attendance["GetAttendance"], 0);
  EXPECT_EQ(attendance["rows"][0]["get"], 0) << attendance;
  EXPECT_EQ(d["tutorial"]["chapter"], 100) << "the new game's opening tutorial";
  // Every file written again, as a first start writes it (the player's record holds the times
  // of this start, so its values are held to the shipped ones above).
  const auto now = testsupport::opened_tables(user / "Save");
  const auto first = testsupport::opened_tables(testsupport::PlayedGameFixture::get().first_start() / "Save");
  ASSERT_EQ(now.size(), 26u);
  for (const auto& [name, json] : now) {
    EXPECT_NE(engine::read_file(user / "Save" / name).value_or(""), played.at(name))
        << name << " was not written again";
    if (name.starts_with("JsonData_00_")) continue;
    EXPECT_EQ(json, first.at(name)) << name;
  }
}

const std::string kQuit = "quit\n";

void drop_prefs(const fs::path& user) {
  fs::remove(user / "prefs.json");
  fs::remove(user / "prefs.json.bak");
}

INSTANTIATE_TEST_SUITE_P(
    Requests, NewGame,
    ::testing::Values(Case{"delete_data", {}, std::string(kDeleteData) + "wait 6\nquit\n", true, false, true},
                      Case{"delete_data_then_quit_at_once", {}, std::string(kDeleteData) + kQuit, true, true, true},
                      Case{"guest_login", {}, std::string(kGuestLogin) + "wait 8\nquit\n", false, false, true},
                      Case{"guest_login_then_quit_at_once", {}, std::string(kGuestLogin) + kQuit, false, true, true},
                      // Lost preferences are not a request: the saved game is found and loaded.
                      Case{"prefs_deleted", drop_prefs, "wait 2\nquit\n", true, false, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
