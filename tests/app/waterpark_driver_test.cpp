// The ordinary driver has no water park: it refuses the command and names the program that has it.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;


TEST(WaterparkDriver, TheOrdinaryDriverRefusesTheWaterPark) {
  ScratchDir dir("waterpark");
  dir.write("s.txt", "waterpark on\nquit\n");
  auto r = run_headless(" --user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("s.txt")));
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("developer flavour"), std::string::npos) << r.output;
}


}  // namespace
