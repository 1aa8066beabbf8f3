// Gift codes and the leaderboard through the headless driver, on the shipped offline services:
// the code entry reached from the options popup, and the board reached from the main menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/driver_support.h"
#include "engine/storage/files.h"

namespace {

using testsupport::quote;

// One run plays five steps and writes a snapshot after each of the first four; the last state goes
// to the --dump file. Order matters: "Welcome" must be redeemed before "WELCOME" can be turned
// down as a repeat.
TEST(OnlineDriver, CodesAreRedeemedOnceAtTheShippedRewardService) {
  testsupport::ScratchDir dir("online-driver-codes");
  dir.write("s.txt", "tutorial-done\nwait 1\noptions\npress UI-Popup_Option/Btn_Safe\nwait 0.1\ndump " +
                         dir.file("open.json") +
                         "\ncode \"Welcome\"\nwait 0.2\ndump " + dir.file("first.json") +
                         "\ncode WELCOME\nwait 0.2\ndump " + dir.file("again.json") +
                         "\ncode otherspa\nwait 0.2\ndump " + dir.file("other.json") +
                         "\ncode \"no such code\"\nwait 0.2\n");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " +
                                     quote(dir.file("s.txt")) + " --dump " + quote(dir.file("end.json")));
  // Checked first because everything below reads files the run writes; on failure the driver's
  // output is printed.
  ASSERT_EQ(r.status, 0) << r.output;
  const auto open = testsupport::read_json(dir.file("open.json"));
  EXPECT_EQ(open["gift_codes"]["popup"], true);
  EXPECT_EQ(open["gift_codes"]["field"], "");
  const auto first = testsupport::read_json(dir.file("first.json"));
  // Taken after the gift has been paid, so it is the baseline for the repeat; the size of the gift
  // itself is not checked here.
  const int apples = first["currencies"]["balances"]["apple"];
  // "Welcome" is kept in lower case with a closing comma, so "WELCOME" in the next step names the
  // same entry.
  EXPECT_EQ(first["gift_codes"]["CodesUsed"], "welcome,");
  EXPECT_EQ(first["gift_codes"]["popup"], false);
  EXPECT_EQ(first["gift_codes"]["last_form"][0][1], "***");
  EXPECT_EQ(first["gift_codes"]["last_form"][1][1], "welcome");
  EXPECT_EQ(first["toast"]["sent"].back(), "Your gift has arrived!");
  const auto again = testsupport::read_json(dir.file("again.json"));
  // A repeat closes with an answer in the entry field and leaves the apples at the baseline. The
  // code after it gets a different answer, so the two cases stay distinguishable.
  EXPECT_EQ(again["gift_codes"]["field"], "!UwU!");
  EXPECT_EQ(again["currencies"]["balances"]["apple"], apples);
  const auto other = testsupport::read_json(dir.file("other.json"));
  EXPECT_EQ(other["gift_codes"]["field"], "UwU");
  const auto end = testsupport::read_json(dir.file("end.json"));
  EXPECT_EQ(end["gift_codes"]["popup"], false);
  // Three more codes were entered since the first dump and the list has not grown: only the
  // redeemed one is recorded.
  EXPECT_EQ(end["gift_codes"]["CodesUsed"], "welcome,");
  EXPECT_EQ(end["gift_codes"]["in_flight"].size(), 0u);
  // back() is the latest toast, so this one belongs to "no such code", the last code of the
  // script.
  EXPECT_EQ(end["toast"]["sent"].back(), "This code could not be redeemed. Please try again later.");
}

// Three snapshots follow one opening of the board: 1 s after the button, 3.5 s after it, and 1 s
// after the change to tab 1.
TEST(OnlineDriver, TheMenuOpensTheBoardWithSeededPlayersMedalsAndTheOwnRow) {
  testsupport::ScratchDir dir("online-driver-rank");
  dir.write("s.txt",
            "tutorial-done\nwait 1\npress HUD/Btn_Menu\nwait 0.2\npress UI-Popup_Menu/Panel/Btn_Rank\n"
            "wait 1\ndump " +
                dir.file("building.json") + "\nwait 2.5\ndump " + dir.file("global.json") + "\nrank tab 1\nwait 1\n");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " +
                                     quote(dir.file("s.txt")) + " --dump " + quote(dir.file("end.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto building = testsupport::read_json(dir.file("building.json"))["ranking"];
  // Proves that the first dump fell while the board was still being built; without it the inactive
  // own row could not be tied to that phase.
  EXPECT_EQ(building["building"][0], true);
  EXPECT_EQ(building["own_global"]["active"], false) << "the own row waits until it is filled";
  const auto g = testsupport::read_json(dir.file("global.json"))["ranking"];
  ASSERT_EQ(g["open"], true);
  // Fatal on a mismatch, because the rows are indexed below and operator[] on a const json array
  // does not check the range.
  ASSERT_EQ(g["global"].size(), 50u);
  EXPECT_EQ(g["global"][0]["medal"], "UI/Rank_Medal_Gold");
  EXPECT_EQ(g["global"][0]["name"], "Mochi");
  EXPECT_EQ(g["global"][0]["avatar_scale"], 1.2);
  // Rows count from 0, so index 3 is fourth place; its rank is text, and its medal is null rather
  // than an empty string.
  EXPECT_EQ(g["global"][3]["rank"], "4");
  EXPECT_EQ(g["global"][3]["medal"], nullptr);
  EXPECT_EQ(g["own_global"]["active"], true);
  // With a score of 0 the player is not among the 50 rows, so the own row shows "51+" instead of
  // an exact rank.
  EXPECT_EQ(g["own_global"]["rank"], "51+");
  EXPECT_EQ(g["own_global"]["score"], "<sprite=0>0");
  EXPECT_EQ(g["own_global"]["avatar_scale"], 1.5);
  // Every seeded player has a name of its own: none shows its id or a guest's "Guest_" name.
  bool missing_picture_is_guest = false;
  for (const auto& row : g["global"]) {
    const std::string name = row["name"];
    EXPECT_FALSE(name.empty()) << row;
    EXPECT_NE(row["name"], row["backendId"]) << row;
    // rfind with position 0 can match only at the start, so this is a prefix test: "Guest_12"
    // fails, "My Guest_12" passes.
    EXPECT_NE(name.rfind("Guest_", 0), 0u) << row;
    // Gathered over the whole loop: one row with the guest picture is enough, and rows with other
    // pictures are fine.
    missing_picture_is_guest |= row["avatar"] == "UI/Rank_Guest";
  }
  EXPECT_TRUE(missing_picture_is_guest);
  const auto f = testsupport::read_json(dir.file("end.json"))["ranking"];
  EXPECT_EQ(f["select_menu"], 1);
  EXPECT_EQ(f["friends"].size(), 7u) << "six friends and the player";
  EXPECT_EQ(f["own_friends"]["backendId"], f["own_global"]["backendId"]);
}

// The menu's cloud update writes the honor's whole part through the backend's rank script; the
// board shows 0.5 s after the reply, with the player on top of every seeded player.
TEST(OnlineDriver, TheMenusCloudUpdateRanksTheHonorsWholePartAndShowsTheBoardHalfASecondLater) {
  // The two dumps bracket the delay: 0.45 s after the update the board is still closed, and at
  // 0.55 s it is open. Changing either wait so that both fall on one side of 0.5 s breaks the
  // test.
  testsupport::ScratchDir dir("online-driver-cloud-update");
  dir.write("s.txt",
            "tutorial-done\ncurrency honor +250000.9\nwait 1\npress HUD/Btn_Menu\nwait 0.2\n"
            "menu cloud-update\nwait 0.45\ndump " +
                dir.file("early.json") + "\nwait 0.1\ndump " + dir.file("shown.json") + "\nwait 3\n");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " +
                                     quote(dir.file("s.txt")) + " --dump " + quote(dir.file("end.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto early = testsupport::read_json(dir.file("early.json"));
  EXPECT_EQ(early["ranking"]["open"], false);
  EXPECT_EQ(early["menu"]["open"], true);
  const auto shown = testsupport::read_json(dir.file("shown.json"));
  EXPECT_EQ(shown["ranking"]["open"], true);
  // The menu gives way to the board; in the earlier dump it was still open.
  EXPECT_EQ(shown["menu"]["open"], false);
  const auto g = testsupport::read_json(dir.file("end.json"))["ranking"];
  ASSERT_EQ(g["global"].size(), 50u);
  EXPECT_EQ(g["global"][0]["backendId"], g["own_global"]["backendId"]);
  // The .9 in the granted 250000.9 tells cutting from rounding, which would show 250001.
  EXPECT_EQ(g["global"][0]["score"], "<sprite=0>250000");
  // The player takes one of the 50 rows, so the top seeded player moves from index 0 to index 1.
  EXPECT_EQ(g["global"][1]["name"], "Mochi");
  EXPECT_EQ(g["own_global"]["rank"], "1");
  EXPECT_EQ(g["own_global"]["score"], "<sprite=0>250000");
}

// A failed rank script is only logged: no board, the menu stays, and the next call goes through.
TEST(OnlineDriver, AFailedCloudUpdateIsOnlyLogged) {
  // The failure is armed once, before the first update, and nothing in the script clears it, yet
  // the second update succeeds: it covers a single call.
  testsupport::ScratchDir dir("online-driver-cloud-update-fails");
  dir.write("s.txt",
            "tutorial-done\ncurrency honor +1234\nwait 1\npress HUD/Btn_Menu\nwait 0.2\n"
            "backend fail script\nmenu cloud-update\nwait 1\ndump " +
                dir.file("failed.json") + "\nmenu cloud-update\nwait 3\n");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " +
                                     quote(dir.file("s.txt")) + " --dump " + quote(dir.file("end.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto failed = testsupport::read_json(dir.file("failed.json"));
  // The dump comes 1 s after the call, twice the delay a successful update needs, so a closed
  // board means failure and not an early look.
  EXPECT_EQ(failed["ranking"]["open"], false);
  EXPECT_EQ(failed["menu"]["open"], true);
  // Read after the driver has exited. A log that can't be read becomes an empty string, so the
  // searches below fail as ordinary expectations.
  const std::string log = engine::read_file(std::filesystem::path(dir.file("user")) / "pawspa.log").value_or("");
  EXPECT_NE(log.find("Something went wrong with your API call."), std::string::npos) << log;
  EXPECT_NE(log.find("scripted_failure"), std::string::npos) << log;
  const auto end = testsupport::read_json(dir.file("end.json"))["ranking"];
  EXPECT_EQ(end["open"], true);
  EXPECT_EQ(end["own_global"]["score"], "<sprite=0>1234");
}

}  // namespace

namespace {

// The leaderboard's seeded players, the 50 shown and the rest: each goes by a name, never by its
// id or the "Guest_" name a guest login writes.
TEST(OnlineDriver, EverySeededPlayerHasAName) {
  // Reads the seed file directly, without a driver run, which also reaches the players beyond the
  // 50 rows of the board.
  const auto seeds = testsupport::read_json(std::string(PAWSPA_SOURCE_DATA_DIR) + "/Backend/seed_players.json");
  ASSERT_TRUE(seeds.contains("players")) << seeds;
  for (const auto& p : seeds["players"]) {
    // A missing key yields "", so a player without a display_name fails the empty check with its
    // row printed instead of throwing.
    const std::string id = p.value("player_id", ""), name = p.value("display_name", "");
    EXPECT_FALSE(name.empty()) << p;
    EXPECT_NE(name, id) << p;
    // Compares the whole name: for id "7" only "Guest_7" is refused, while the board test above
    // refuses the prefix itself.
    EXPECT_NE(name, "Guest_" + id) << p;
  }
}

}  // namespace
