// The story table's bands, order and saved file, its first-story flags and its cloud restore.
#include "game/guests/json_special_story.h"
#include "game/save/table_fixture.h"

namespace pawspa::test {
namespace {

// Takes seven small rows, given out of order, through parsing, the merge with a local save, saving
// and a cloud restore. The indexes sit at band edges: -5, 1000 and 1001 share the first list, 1100
// opens the next, and 7100 belongs to none.
class StoryTable : public TableFixture {
 protected:
  StoryTable() {
    resources["00_Json/JsonData_22_Special_Story"] = R"([
      {"index": "1001", "Story_Type": "0", "Story_Character_Name": "n", "Story_Content": "c", "Story_Image": "1", "Story_Image_Position": "0", "Story_Get": "0"},
      {"index": "7100", "Story_Type": "0", "Story_Character_Name": "n", "Story_Content": "c", "Story_Image": "1", "Story_Image_Position": "0", "Story_Get": "0"},
      {"index": "7000", "Story_Type": "0", "Story_Character_Name": "n", "Story_Content": "c", "Story_Image": "1", "Story_Image_Position": "0", "Story_Get": "0"},
      {"index": "5999", "Story_Type": "0", "Story_Character_Name": "n", "Story_Content": "c", "Story_Image": "1", "Story_Image_Position": "0", "Story_Get": "0"},
      {"index": "1000", "Story_Type": "0", "Story_Character_Name": "n", "Story_Content": "c", "Story_Image": "1", "Story_Image_Position": "0", "Story_Get": "0"},
      {"index": "-5", "Story_Type": "0", "Story_Character_Name": "n", "Story_Content": "c", "Story_Image": "1", "Story_Image_Position": "0", "Story_Get": "0"},
      {"index": "1100", "Story_Type": "0", "Story_Character_Name": "n", "Story_Content": "c", "Story_Image": "1", "Story_Image_Position": "0", "Story_Get": "0"}])";
  }
  // Built before the constructor's body fills the resource, so the rows reach the table only when
  // a test calls Parsing_Json_Special_Story.
  Json_Special_Story table{env};
};

TEST_F(StoryTable, BandsSortTheListsAndTheFileIsGroupedListByList) {
  table.Parsing_Json_Special_Story();
  ASSERT_EQ(table.List_Special_Humanbird_Story.size(), 3u);
  // The local save names a single row. Loading must match it by index, setting 1001 to seen
  // without adding a fourth row to the list.
  table.localJson = nlohmann::json::parse(R"([{"index": 1001, "Story_Get": 1}])");
  table.Load_Json_Special_Story();
  const auto& first = table.List_Special_Humanbird_Story;
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].index, -5);
  EXPECT_EQ(first[1].index, 1000);
  EXPECT_EQ(first[2].index, 1001);
  EXPECT_EQ(first[2].Story_Get, 1);
  ASSERT_EQ(table.List_Special_SpaceRabbit_Win.size(), 1u);
  EXPECT_EQ(table.List_Special_SpaceRabbit_Win[0].index, 5999);
  std::size_t rows = 0;
  // Walks the lists through member pointers. Seven rows went in and 7100 was dropped, which leaves
  // 6.
  for (auto list : Json_Special_Story::kLists) rows += (table.*list).size();
  EXPECT_EQ(rows, 6u);  // 7100 is in no list

  table.Save_Json_Special_Story();
  const auto file = saved("JsonData_22_Special_Story");
  ASSERT_EQ(file.size(), 6u);
  const int order[] = {-5, 1000, 1001, 1100, 5999, 7000};
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(file[k].value("index", 0), order[k]) << k;
}

TEST_F(StoryTable, CompletingAFirstStoryMarksOnlyItsListAndACloudRestoreCountsAStep) {
  table.Parsing_Json_Special_Story();
  table.Complete_Story_Humanbird();
  for (const auto& r : table.List_Special_Humanbird_Story) EXPECT_EQ(r.Story_Get, 1);
  EXPECT_EQ(table.List_Special_Humanbird_Loop[0].Story_Get, 0);
  // The first three saved rows are the bird's first story, so row 1 shows that completing it also
  // wrote the file.
  EXPECT_EQ(saved("JsonData_22_Special_Story")[1].value("Story_Get", -1), 1);

  const int loads = manager.loadCount;
  // The cloud data holds only 7000. That row becomes seen, while the bird's rows, completed just
  // above, fall back to 0: a restore replaces progress and doesn't merge with it.
  table.Load_From_Cloud(nlohmann::json::parse(R"({"Cloud_Special_Story": [{"index": 7000, "Story_Get": 1}]})"));
  EXPECT_EQ(manager.loadCount, loads + 1);
  EXPECT_EQ(table.List_Special_Cricket_Story[0].Story_Get, 1);
  EXPECT_EQ(table.List_Special_Humanbird_Story[1].Story_Get, 0);
  // Data without the story key still counts as a load step, and it resets the progress restored
  // before, so 7000 goes from 1 to 0.
  table.Load_From_Cloud(nlohmann::json::object());
  EXPECT_EQ(manager.loadCount, loads + 2);
  EXPECT_EQ(table.List_Special_Cricket_Story[0].Story_Get, 0);
}

}  // namespace
}  // namespace pawspa::test
