// The shipped data passes pawspa-headless --check-data (CI runs this test).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

TEST(CheckData, TheShippedDataIsSound) {
  const std::string command = std::string(PAWSPA_HEADLESS_BIN) + " --check-data --data-dir " + PAWSPA_SOURCE_DATA_DIR + " > /dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "run " << command << " to see the problems";
}

}  // namespace
