// Massage service through the headless driver, with a guest of the pool: a new game through the
// tutorial with one hired staff member orders, reserves, is served and completes; all six tables
// serve at once; bad commands are refused.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Builds the script line that fills one massage staff row as hired, at level 1 with stat 0.
// hire(0, 3) gives row 0 with type 3 and inven 0. The line ends with its own newline, so calls can
// be joined straight into a script.
std::string hire(int row, int look) {
  return "staff_set massage " + std::to_string(row) + " Staff_Massage_type=" + std::to_string(look) +
         " Staff_Massage_stat=0 Staff_Massage_lv=1 Staff_Massage_get=1 Staff_Massage_inven=" + std::to_string(row) + "\n";
}

// Counts of the rows of one type in a quests dump list, in order.
std::vector<int> counts(const nlohmann::json& rows, int type, bool accepted_only) {
  std::vector<int> out;
  // The accept field is looked at after accepted_only, so rows without that field can be counted
  // too as long as the caller passes false, as the achievements check does.
  for (const auto& r : rows)
    if (r["type"] == type && (!accepted_only || r["accept"] == 1)) out.push_back(r["count"]);
  return out;
}

// The departures of that kind in a dump ("massage", "cancel").
int departures(const nlohmann::json& dump, const std::string& how) {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const auto& d : dump["departures"]) n += d["how"] == how;
  return n;
}

// GoogleTest makes a new fixture object for each test, so a test has its own scratch folder and
// its own saved game with the tutorial done. The member dir must stay declared before user, whose
// initializer already calls it.
struct MassageRun : ::testing::Test {
  ScratchDir dir{"massage-service"};
  std::string user = " --user-dir " + quote(dir.file("user"));
  void SetUp() override {
    dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
    auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
    // A fatal failure in SetUp keeps the test body from running, so no test plays on a folder
    // whose first run failed.
    ASSERT_EQ(first.status, 0) << first.output;
  }
  // Reads back what dump_line had the driver write under the same name, so call it after
  // run_headless has returned.
  nlohmann::json dump(const std::string& name) { return testsupport::read_json(dir.file(name + ".json")); }
  std::string dump_line(const std::string& name) { return "dump " + dir.file(name + ".json") + "\n"; }
};

TEST_F(MassageRun, OneStaffMemberServesAReservedGuestToTheEnd) {
  // The table is bought and the staff member hired before the guest is laid down. The draw of the
  // daily quests stands before the first dump, so the quest counts in "ordered" and "done" are
  // both taken after it and can be compared row by row.
  dir.write("s.txt", "wait 2\nguests-leave\ndaily-draw 1\nmassage buy 0\n" + hire(0, 3) + "massage guest 0 0\n" + dump_line("ordered") +
                         "massage reserve 0\n" + dump_line("reserved") + "massage serve 0 0\nwait 1\n" +
                         dump_line("working") + "wait 60\nguests-leave\n" + dump_line("done") + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;

  const auto ordered = dump("ordered");
  const auto& o = ordered["massage_room"]["tables"][0];
  EXPECT_EQ(o["state"], "ordered") << o;
  EXPECT_EQ(o["guest_state"], 3);
  EXPECT_EQ(dump("reserved")["massage_room"]["tables"][0]["state"], "reserved");
  // The guest is one of the pool's: on, lying at table 0, and waiting in the reservation list.
  const auto reserved = dump("reserved");
  const auto& waiting = reserved["massage_room"]["List_Massage_Waiting"];
  ASSERT_EQ(waiting.size(), 1u) << waiting;
  const std::string name = waiting[0];
  // The prefix is asserted before substr(6) cuts it off: "Guest_12" leaves "12", the index in the
  // pool, while a name without a number there would make stoul throw.
  ASSERT_TRUE(name.starts_with("Guest_")) << name;
  const auto& pooled = reserved["guests"]["pool"].at(std::stoul(name.substr(6)));
  EXPECT_EQ(pooled["on"], true) << pooled;
  // The same pool entry has the same kind in both dumps, so the reservation did not turn the guest
  // into another one.
  EXPECT_EQ(pooled["kind"], ordered["guests"]["pool"].at(std::stoul(name.substr(6)))["kind"]);

  const auto working = dump("working");
  const auto& w = working["massage_room"]["tables"][0];
  EXPECT_EQ(w["state"], "working") << w;
  EXPECT_EQ(w["staff"], 0);
  // The dump comes after "wait 1", so the clock must be near 1 while the service lasts at least 5:
  // the table is still being worked on. The bound of 0.9 leaves room for a clock slightly short of
  // a full second.
  EXPECT_GE(w["MaxTime"].get<double>(), 5.0);
  EXPECT_GT(w["curTime"].get<double>(), 0.9);
  EXPECT_TRUE(working["massage_room"]["List_Massage_Waiting"].empty()) << "a served guest leaves the list";

  const auto done = dump("done");
  const auto& d = done["massage_room"]["tables"][0];
  EXPECT_EQ(d["state"], "free") << d;
  EXPECT_EQ(d["isEmpty"], true);
  EXPECT_EQ(d["Behaviour_Skill_Id"], o["Behaviour_Skill_Id"]) << "kept for the payment";
  EXPECT_EQ(departures(done, "massage"), 1);
  EXPECT_EQ(done["guests"]["pool"].at(std::stoul(name.substr(6)))["on"], false) << "the guest went back to the pool";

  // Achievement 11 and daily quest 1 counted once each.
  for (auto [kind, type, accepted] : {std::tuple{"achievements", 11, false}, std::tuple{"daily", 1, true}}) {
    // The counts before come from the dump taken ahead of the service, so the step of 1 belongs to
    // this one guest. An empty list is a failure, since the loop would then check nothing, and
    // equal sizes keep after[i] in range. Counts of 0 and 4 must become 1 and 5.
    const auto before = counts(ordered["quests"][kind]["rows"], type, accepted);
    const auto after = counts(done["quests"][kind]["rows"], type, accepted);
    ASSERT_FALSE(before.empty()) << kind;
    ASSERT_EQ(before.size(), after.size()) << kind;
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i] + 1) << kind << " " << i;
  }
}

TEST_F(MassageRun, AllSixTablesServeAtOnceAndATappedOneFinishesFirst) {
  // Table 0 is bought by its own command because the cheat does not enable it.
  std::string s = "wait 2\nguests-leave\nmassage buy 0\ncheat massage-objects\n";
  // Separate loops put every hire before the first guest and every guest before the first serve.
  // Staff row k serves table k, which the staff check below relies on.
  for (int k = 0; k < 6; ++k) s += hire(k, k * 3);
  for (int k = 0; k < 6; ++k) s += "massage guest " + std::to_string(k) + " 0\n";
  for (int k = 0; k < 6; ++k) s += "massage serve " + std::to_string(k) + " " + std::to_string(k) + "\n";
  // The tap and the speech go to different tables, and table 1 gets neither, so it can stand as
  // the measure for the tapped one.
  s += "massage tap 2\nmassage speak 3\nwait 1\n" + dump_line("serving") + "wait 70\nguests-leave\n" + dump_line("after") + "quit\n";
  dir.write("s.txt", s);
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto serving = dump("serving")["massage_room"]["tables"];
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(serving[k]["state"], "working") << k;
    EXPECT_EQ(serving[k]["staff"], k);
  }
  EXPECT_TRUE(serving[3]["bubble"].is_string()) << serving[3];
  EXPECT_FALSE(serving[3]["bubble"].get<std::string>().empty());
  EXPECT_EQ(dump("serving")["massage_room"]["isSpeech"], true);
  EXPECT_EQ(serving[2]["isReaction"], true);
  EXPECT_EQ(serving[2]["speed"], 2);
  // Table 2 was served after table 1, so its clock can be ahead only because it runs faster.
  EXPECT_GT(serving[2]["curTime"].get<double>(), serving[1]["curTime"].get<double>());
  const auto after = dump("after");
  for (int k = 0; k < 6; ++k) EXPECT_EQ(after["massage_room"]["tables"][k]["state"], "free") << k;
  // Departures of another kind are not counted, so a guest who left without a finished massage
  // would bring this below 6.
  EXPECT_EQ(departures(after, "massage"), 6);
}

TEST_F(MassageRun, CommandsOnTablesThatCannotTakeThemAreRefused) {
  // A refusal ends in status 2 for the whole run, so each line gets a run of its own. With table 0
  // bought and no guest on it, they name an unbought table, a second number of 999, a table with
  // nobody to serve or reserve, a position past 5, and a command short of a number.
  for (const char* line : {"massage guest 1 0", "massage guest 0 999", "massage serve 0 0", "massage reserve 0",
                           "massage tap 6", "massage guest 0"}) {
    dir.write("s.txt", std::string("wait 1\nmassage buy 0\n") + line + "\nquit\n");
    auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
    EXPECT_EQ(r.status, 2) << line << "\n" << r.output;
  }
}

}  // namespace
