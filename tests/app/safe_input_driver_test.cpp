// What the driver does with input that would hurt it or the machine: an oversized log left by an
// earlier run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver_support.h"
#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;
using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(SafeInput, AFiveMegabyteLogFoundAtTheStartShrinksToItsNewestMegabyte) {
  ScratchDir dir("safe-big-log");
  const fs::path user = dir.path / "user";
  fs::create_directories(user);
  {
    std::ofstream big(user / "pawspa.log", std::ios::binary);
    for (int i = 0; i < 5 * 1024 * 1024 / 32; ++i) big << "[info] an old line " << 1000000 + i << " ......\n";
  }
  ASSERT_GE(fs::file_size(user / "pawspa.log"), 5u * 1024 * 1024);
  auto r = run_headless("--user-dir " + quote(user.string()) + " --seconds 5");
  ASSERT_EQ(r.status, 0) << r.output;
  const auto current = fs::file_size(user / "pawspa.log"), older = fs::file_size(user / "pawspa.log.1");
  EXPECT_LE(current, 1024u * 1024);
  EXPECT_LE(older, 1024u * 1024);
  EXPECT_GT(older, 1000u * 1024);
  EXPECT_FALSE(fs::exists(user / "pawspa.log.2"));
  const std::string kept = engine::read_file(user / "pawspa.log.1").value_or("");
  EXPECT_EQ(kept.rfind("[info] an old line ", 0), 0u);
  EXPECT_NE(kept.find(std::to_string(1000000 + 5 * 1024 * 1024 / 32 - 1)), std::string::npos) << "the newest old line";
  EXPECT_EQ(engine::read_file(user / "pawspa.log").value_or("").find("an old line"), std::string::npos);
}

}  // namespace
