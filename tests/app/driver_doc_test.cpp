// docs/driver.md names every option of pawspa-headless and pawspa-save, every script command and
// every dump section with its fields, and nothing that is gone.
#include "app/driver_doc.h"

namespace {

using namespace testsupport;

TEST(DriverDoc, NamesEveryOptionOfTheSaveTool) {
  const auto doc = read_driver_doc();
  const auto save =
      run_command((std::filesystem::path(PAWSPA_HEADLESS_BIN).parent_path() / "pawspa-save").string() + " --help");
  ASSERT_EQ(save.status, 0) << save.output;
  EXPECT_EQ(doc.save_options, usage_options(save.output))
      << set_difference_text(doc.save_options, usage_options(save.output));
}

TEST(DriverDoc, NamesEveryOptionAndScriptCommand) { expect_help_documented(run_headless("--help"), read_driver_doc()); }

TEST(DriverDoc, NamesEveryDumpSectionWithTheFieldsOfAShortPlay) {
  const auto doc = read_driver_doc();
  expect_play_documented(run_headless, doc, doc.sections);
}

}  // namespace
