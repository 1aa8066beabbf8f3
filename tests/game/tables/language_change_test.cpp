// The restart after a language change: every table but the Aily line's is saved, in the game-wide
// save's order, one every 0.01 s; a language button alone saves no table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"
#include "table_world.h"
#include "support/temp_dir.h"

namespace pawspa {
namespace {

// The game-wide save's order without "JsonData_26_Aily_Quest".
std::vector<std::string> language_change_order() {
  // Works on a copy, so the shared list keeps its entry. `std::erase` does nothing when the name
  // is absent.
  auto order = kGameSaveFiles;
  std::erase(order, "JsonData_26_Aily_Quest");
  return order;
}
const std::vector<std::string> kLanguageChangeOrder = language_change_order();

class LanguageChange : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::WorldOptions options;
    options.data_dir = PAWSPA_SOURCE_DATA_DIR;
    options.user_dir = user.path();
    options.log_to_file = false;
    auto made = make_table_world(std::move(options));
    world = std::move(made.world);
    writer = made.writer;
    manager = made.manager;
    texts = &world->create_object("Json_TextData").add_component<Json_TextData>();
    // A fatal failure in `SetUp` skips the test body, and the next line dereferences this pointer.
    ASSERT_NE(manager->tables(), nullptr);
    // Changed only in memory, so finding 4 in the written file later shows that the save took the
    // live rows.
    manager->tables()->report.List_Report.at(2).Report_Check_num = 4;
    // Drops whatever was recorded while the world was being built; the tests count writes from
    // zero.
    writer->names.clear();
    writer->contents.clear();
  }
  // Ends the world while the folder and the writer still exist. `texts` points into the world and
  // dangles from here on.
  void TearDown() override { world.reset(); }

  testsupport::TempDir user;
  std::unique_ptr<engine::World> world;
  std::shared_ptr<RecordingWriter> writer;
  JsonManager* manager = nullptr;
  Json_TextData* texts = nullptr;
};

TEST_F(LanguageChange, EveryTableButAilysIsSavedOneEveryHundredthOfASecond) {
  texts->TextChange();
  EXPECT_EQ(writer->names.size(), 1u) << "the first table at once";
  // Two frames add up to 0.008 s, short of the 0.01 s step; the third makes 0.012 s and lets the
  // second table out.
  world->frame(0.004);
  world->frame(0.004);
  EXPECT_EQ(writer->names.size(), 1u) << "the next only after 0.01 s";
  world->frame(0.004);
  EXPECT_EQ(writer->names.size(), 2u);
  for (int i = 0; i < 100; ++i) world->frame(0.01);  // to 1 s

  // Comparing the whole list also shows that the round stops after its last table and repeats
  // none.
  EXPECT_EQ(writer->names, kLanguageChangeOrder);
  // The default of -1 makes a missing field fail the comparison.
  EXPECT_EQ(writer->last("JsonData_15_Report").at(2).value("Report_Check_num", -1), 4) << "the live rows are saved";
}

TEST_F(LanguageChange, ASecondCallStartsTheRoundAgainAndALanguageButtonSavesNoTable) {
  texts->Trans_Location(0);
  for (int i = 0; i < 10; ++i) world->frame(0.01);
  EXPECT_TRUE(writer->names.empty()) << "switching the language relabels in place";

  texts->TextChange();
  for (int i = 0; i < 3; ++i) world->frame(0.01);
  const std::size_t first = writer->names.size();
  // The second call must land in mid-round: some tables written, some still waiting. Otherwise the
  // total below would prove nothing about the interruption.
  ASSERT_GE(first, 3u);
  ASSERT_LT(first, kLanguageChangeOrder.size());
  texts->TextChange();
  for (int i = 0; i < 100; ++i) world->frame(0.01);
  // Had the first round gone on beside the second, its remaining tables would push the total above
  // this sum.
  ASSERT_EQ(writer->names.size(), first + kLanguageChangeOrder.size())
      << "the first round ends where the second begins";
  // Skips the interrupted round's names, leaving the second round, which must start from the first
  // table again.
  const std::vector<std::string> second(writer->names.begin() + static_cast<std::ptrdiff_t>(first),
                                        writer->names.end());
  EXPECT_EQ(second, kLanguageChangeOrder);
}

}  // namespace
}  // namespace pawspa
