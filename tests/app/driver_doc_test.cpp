// docs/driver.md names every option of pawspa-headless and pawspa-save, every script command and
// every dump section with its fields, and nothing that is gone.
#include "app/driver_doc.h"

namespace {

using namespace testsupport;

TEST(DriverDoc, NamesEveryOptionOfBothPrograms) {
  const auto doc = read_driver_doc();
  const auto help = run_headless("--help");
  ASSERT_EQ(help.status, 0) << help.output;
  EXPECT_EQ(doc.headless_options, usage_options(help.output))
      << "pawspa-headless: " << set_difference_text(doc.headless_options, usage_options(help.output));
  const auto save =
      run_command((std::filesystem::path(PAWSPA_HEADLESS_BIN).parent_path() / "pawspa-save").string() + " --help");
  ASSERT_EQ(save.status, 0) << save.output;
  EXPECT_EQ(doc.save_options, usage_options(save.output))
      << "pawspa-save: " << set_difference_text(doc.save_options, usage_options(save.output));
}

TEST(DriverDoc, NamesEveryScriptCommand) {
  const auto doc = read_driver_doc();
  const auto help = run_headless("--help");
  ASSERT_EQ(help.status, 0) << help.output;
  const auto registered = usage_commands(help.output);
  ASSERT_GT(registered.size(), 50u) << help.output;
  // The ordinary driver registers the developer commands too, to refuse them.
  const auto documented = joined(names_of(doc.commands), names_of(doc.developer_commands));
  EXPECT_EQ(documented, registered) << set_difference_text(documented, registered);
}

TEST(DriverDoc, NamesEveryDumpSectionWithTheFieldsOfAShortPlay) {
  const auto doc = read_driver_doc();
  ScratchDir dir("driver-doc");
  dir.write("play.txt", doc_play_script(dir));
  const auto r =
      run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto dumps = doc_play_dumps(dir);
  ASSERT_GE(dumps.size(), 10u);
  expect_dumps_documented(dumps, doc, doc.sections);
}

}  // namespace
