// docs/driver.md for the developer flavour: the options and commands pawspa-headless-dev
// registers and its dump, with the developer sections, are named there.
#include "app/driver_doc.h"

namespace {

using namespace testsupport;

TEST(DeveloperDriverDoc, NamesEveryOptionAndScriptCommand) {
  expect_help_documented(run_headless_dev("--help"), read_driver_doc());
}

TEST(DeveloperDriverDoc, NamesEveryDumpSectionWithTheFieldsOfAShortPlay) {
  const auto doc = read_driver_doc();
  auto sections = doc.sections;
  sections.insert(doc.developer_sections.begin(), doc.developer_sections.end());
  expect_play_documented(run_headless_dev, doc, sections,
                         {"waterpark on", "waterpark spawn", "cheat open", "wait 1", "@"});
}

}  // namespace
