// The dump's `timing` section: the main scene's steps are counted from its second frame on, a
// dump between frames counts in the next step, and the figures hold together; the counts (not
// the times) are the same in every run of one script.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::read_json;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(Timing, StepsOfTheMainSceneAreCountedAndTheirTimesHoldTogether) {
  ScratchDir dir("timing");
  dir.write("s.txt", "wait 1\ndump " + dir.file("a.json") + "\nframes 60\ndump " + dir.file("b.json") + "\nquit\n");
  nlohmann::json runs[2][2];
  for (int run = 0; run < 2; ++run) {
    auto r = run_headless("--user-dir " + quote(dir.file("user" + std::to_string(run))) + " --until Main --script " +
                          quote(dir.file("s.txt")));
    ASSERT_EQ(r.status, 0) << r.output;
    runs[run][0] = read_json(dir.file("a.json")).at("timing");
    runs[run][1] = read_json(dir.file("b.json")).at("timing");
  }
  for (const auto& t : {runs[0][0], runs[0][1]}) {
    SCOPED_TRACE(t.dump());
    EXPECT_GT(t.at("fixed_steps"), 0);
    EXPECT_LT(t.at("fixed_steps"), t.at("frames")) << "the title and loading frames do not count";
    EXPECT_GE(t.at("fixed_step_max_us"), t.at("fixed_step_p999_us"));
    EXPECT_GE(t.at("fixed_step_p999_us"), 0);
  }
  EXPECT_EQ(runs[0][1]["fixed_steps"].get<int>() - runs[0][0]["fixed_steps"].get<int>(), 60);
  EXPECT_EQ(runs[0][1]["frames"].get<int>() - runs[0][0]["frames"].get<int>(), 60);
  for (int at = 0; at < 2; ++at) {
    EXPECT_EQ(runs[0][at]["fixed_steps"], runs[1][at]["fixed_steps"]);
    EXPECT_EQ(runs[0][at]["frames"], runs[1][at]["frames"]);
  }

  // Before the main scene, nothing is counted.
  auto title =
      run_headless("--user-dir " + quote(dir.file("user2")) + " --until Title --dump " + quote(dir.file("t.json")));
  ASSERT_EQ(title.status, 0) << title.output;
  const auto t = read_json(dir.file("t.json")).at("timing");
  EXPECT_EQ(t.at("fixed_steps"), 0);
  EXPECT_EQ(t.at("fixed_step_max_us"), 0);
  EXPECT_EQ(t.at("fixed_step_p999_us"), 0);
}

}  // namespace
