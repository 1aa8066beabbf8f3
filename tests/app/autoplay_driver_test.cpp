// The auto-player: a plan or an option it cannot follow is refused before anything runs (exit 2,
// the message naming the step or the option, no file or folder made); a short new game played
// by it finishes the tutorial and leaves a record that the plain driver can replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "driver_support.h"

namespace {

namespace fs = std::filesystem;
using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

struct Refusal {
  const char* args;     // after --user-dir; {R} the record prefix in the scratch folder
  const char* message;  // what the message names
};

std::string with_prefix(std::string args, const std::string& prefix) {
  for (auto p = args.find("{R}"); p != std::string::npos; p = args.find("{R}")) args.replace(p, 3, prefix);
  return args;
}

TEST(Autoplay, RefusesABadPlanOrOptionBeforeAnythingRuns) {
  const Refusal cases[] = {
      {"--autoplay \"play ten\" --record {R}", "step 1 'play ten'"},
      {"--autoplay \"play 10\" --record {R}", "step 1 'play 10'"},
      {"--autoplay \"play 5m, daily 0 20m\" --record {R}", "step 2 'daily 0 20m'"},
      {"--autoplay \"daily 7 24h\" --record {R}", "step 1 'daily 7 24h'"},
      {"--autoplay \"away 40d\" --record {R}", "step 1 'away 40d'"},
      {"--autoplay \"daily 20 20m, play 11d\" --record {R}", "step 2 'play 11d'"},
      {"--autoplay \"play 5m,\" --record {R}", "step 2 ''"},
      {"--autoplay \"play -5m\" --record {R}", "step 1 'play -5m'"},
      {"--autoplay \"rest 5m\" --record {R}", "step 1 'rest 5m'"},
      {"--autoplay \"play 5m\" --record /missing/x", "--record '/missing/x'"},
      {"--autoplay \"play 5m\" --record {R}/", "--record"},
      {"--autoplay \"play 5m\"", "--record"},
      {"--record {R}", "--autoplay"},
      {"--autoplay \"play 5m\" --record {R} --script {R}.txt", "--script"},
      {"--autoplay \"play 5m\" --record {R} --until Main", "--until"},
      {"--autoplay \"play 5m\" --record {R} --seconds 5", "--seconds"},
      {"--autoplay \"play 5m\" --record {R} --set autoplay_ads=2", "autoplay_ads"},
      {"--autoplay \"play 5m\" --record {R}.dir/r", "missing"},
      {"--autoplay \"play 5m\" --record {R}.taken", "not a regular file"},
  };
  for (const auto& c : cases) {
    ScratchDir dir("autoplay-refusal");
    const std::string prefix = dir.file("rec");
    fs::create_directory(prefix + ".taken.json");
    dir.write("rec.txt", "wait 1\n");
    const std::string user = dir.file("user");
    const auto r = run_headless("--user-dir " + quote(user) + " " + with_prefix(c.args, prefix));
    SCOPED_TRACE(c.args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(user)) << "the user folder was made";
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"rec.taken.json", "rec.txt"})) << "something was written";
  }
}

constexpr const char* kStart = "--seed 1 --clock \"6/3/2024 9:00:00 AM\"";

std::string text_of(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Twelve minutes of a new spa on seed 1, played once for the tests below.
class TwelveMinutes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new ScratchDir("autoplay-12m");
    run_ = new testsupport::RunResult(run_headless("--user-dir " + quote(dir_->file("user")) + " " + kStart +
                                                   " --autoplay \"play 12m\" --record " + quote(dir_->file("rec"))));
  }
  static void TearDownTestSuite() {
    delete run_;
    delete dir_;
  }
  // The saved game of a user folder, as the game loads it a minute later.
  static nlohmann::json loaded(const std::string& user, const std::string& name) {
    const auto r =
        run_headless("--user-dir " + quote(user) + " --seed 1 --clock \"6/3/2024 9:20:00 AM\" --until Main --dump " +
                     quote(dir_->file(name + ".json")));
    EXPECT_EQ(r.status, 0) << r.output;
    return testsupport::read_json(dir_->file(name + ".json"));
  }
  static inline ScratchDir* dir_ = nullptr;
  static inline testsupport::RunResult* run_ = nullptr;
};

TEST_F(TwelveMinutes, PlaysTheTutorialThroughAndRecordsEveryMinute) {
  ASSERT_NE(run_->status, 2) << run_->output;
  const auto rec = testsupport::read_json(dir_->file("rec.json"));
  EXPECT_EQ(rec["errors"].size(), 0u) << rec["errors"].dump();
  EXPECT_EQ(rec["seed"], 1);
  EXPECT_EQ(rec["plan"], "play 12m");
  EXPECT_EQ(rec["line_capacity"], 8);
  // A sample at every minute of play, the CSV's columns the samples' keys.
  int minutes = 0;
  for (const auto& s : rec["samples"]) minutes += s["event"] == "";
  EXPECT_GE(minutes, 11);
  const std::string csv = text_of(dir_->file("rec.csv"));
  std::string header = csv.substr(0, csv.find('\n')), keys;
  const auto ordered = nlohmann::ordered_json::parse(text_of(dir_->file("rec.json")));
  for (const auto& [k, v] : ordered["samples"][0].items()) keys += (keys.empty() ? "" : ",") + k;
  EXPECT_EQ(header, keys);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), static_cast<long>(rec["samples"].size()) + 1);
  // The tutorial's own purchases and hire are in the record, and the game was left as a player
  // leaves it: the last event a close, the save holding the finished tutorial.
  EXPECT_FALSE(rec["events"].empty());
  EXPECT_EQ(rec["events"].back()["kind"], "close");
  const auto game = loaded(dir_->file("user"), "after");
  EXPECT_EQ(game["tutorial"]["TutorialFinish"], 1);
  EXPECT_EQ(game["tutorial"]["done"]["150"], true);
  EXPECT_EQ(game["tutorial"]["done"]["170"], true);
  EXPECT_GE(game["progress"]["served"].get<int>(), 0);
  // Only the inputs a person gives.
  std::istringstream script(text_of(dir_->file("rec.script")));
  for (std::string line; std::getline(script, line);) {
    const std::string command = line.substr(0, line.find(' '));
    static const std::set<std::string> inputs = {"wait", "tap", "press", "drag", "swipe", "key", "tutorial", "ad"};
    EXPECT_TRUE(inputs.contains(command)) << line;
    if (command == "tutorial") {
      EXPECT_EQ(line, "tutorial next");
    }
  }
}

TEST_F(TwelveMinutes, ItsScriptReplayedByThePlainDriverGivesTheSameGame) {
  ASSERT_NE(run_->status, 2) << run_->output;
  const auto r = run_headless("--user-dir " + quote(dir_->file("replay")) + " " + kStart + " --script " +
                              quote(dir_->file("rec.script")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto played = loaded(dir_->file("user"), "played");
  const auto replayed = loaded(dir_->file("replay"), "replayed");
  for (const char* section : {"progress", "currencies", "tutorial", "quests", "massage_skills", "staff", "counter"}) {
    SCOPED_TRACE(section);
    auto a = played[section], b = replayed[section];
    EXPECT_EQ(a, b);
  }
}

TEST_F(TwelveMinutes, TheSameSeedAndClockWriteTheSameRecord) {
  ASSERT_NE(run_->status, 2) << run_->output;
  const auto again = run_headless("--user-dir " + quote(dir_->file("again")) + " " + kStart +
                                  " --autoplay \"play 12m\" --record " + quote(dir_->file("again")));
  EXPECT_EQ(again.status, run_->status) << again.output;
  for (const char* ext : {".csv", ".json", ".script"}) {
    SCOPED_TRACE(ext);
    EXPECT_EQ(text_of(dir_->file(std::string("again") + ext)), text_of(dir_->file(std::string("rec") + ext)));
  }
}

// A new player reaches the second table within the twelve minutes, the tutorial done, with no stall
// and no error: the run exits 0.
TEST_F(TwelveMinutes, ReachesTheSecondTableWithoutAStall) {
  EXPECT_EQ(run_->status, 0) << run_->output;
  const auto rec = testsupport::read_json(dir_->file("rec.json"));
  EXPECT_TRUE(rec["milestones"]["second_table"].is_object()) << rec["milestones"].dump();
  EXPECT_EQ(rec["stalls"].size(), 0u) << rec["stalls"].dump();
  EXPECT_EQ(rec["errors"].size(), 0u) << rec["errors"].dump();
  EXPECT_EQ(loaded(dir_->file("user"), "finished")["tutorial"]["TutorialFinish"], 1);
}

}  // namespace
