// docs/driver.md for the developer flavour: the commands pawspa-headless-dev registers and its
// dump, with the developer sections, are named there.
#include "app/driver_doc.h"

namespace {

using namespace testsupport;

TEST(DeveloperDriverDoc, NamesEveryScriptCommand) {
  const auto doc = read_driver_doc();
  const auto help = run_headless_dev("--help");
  ASSERT_EQ(help.status, 0) << help.output;
  EXPECT_EQ(doc.headless_options, usage_options(help.output))
      << set_difference_text(doc.headless_options, usage_options(help.output));
  const auto documented = joined(names_of(doc.commands), names_of(doc.developer_commands));
  EXPECT_EQ(documented, usage_commands(help.output)) << set_difference_text(documented, usage_commands(help.output));
}

TEST(DeveloperDriverDoc, NamesEveryDumpSectionWithTheFieldsOfAShortPlay) {
  const auto doc = read_driver_doc();
  ScratchDir dir("driver-doc-dev");
  dir.write("play.txt", doc_play_script(dir, {"waterpark on", "waterpark spawn", "cheat open", "wait 1", "@"}));
  const auto r = run_headless_dev("--user-dir " + quote(dir.file("user")) + " --until Main --script " +
                                  quote(dir.file("play.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto sections = doc.sections;
  sections.insert(doc.developer_sections.begin(), doc.developer_sections.end());
  const auto dumps = doc_play_dumps(dir);
  ASSERT_GE(dumps.size(), 10u);
  expect_dumps_documented(dumps, doc, sections);
}

}  // namespace
