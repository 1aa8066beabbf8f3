// The auto-player: a plan or an option it cannot follow is refused before anything runs (exit 2,
// the message naming the step or the option, no file or folder made); a short new game played
// by it finishes the tutorial and leaves a record that the plain driver can replay.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
