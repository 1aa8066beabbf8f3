#pragma once
// Json_Achievement_Quest: the achievements (merged by `index`). Each row counts one kind of event
// up to its goal and is claimed once; rows are never reset, and a claimed row keeps counting at
// its goal. A few counts of the wig, massage-skill and hiring rows are analytics milestones that
// fire once per installation (their stored preference remembers it).
#include <array>
#include <string_view>
#include <vector>

#include "game/save/save_records.h"
#include "game/save/table_merge.h"
#include "game/progression/progression_rows.h"

namespace pawspa {

// One analytics milestone: a row of `type` whose count reaches `count` fires `label` once.
struct AchievementMilestone {
  int type;
  int count;
  std::string_view preference;
  std::string_view label;
};

class Json_Achievement_Quest : public IndexMergedTable<Json_Achievement_Quest, Data_Achievement, SaveData_Achievement> {
 public:
  static constexpr TableInfo kInfo{"JsonData_19_Achievement_Quest", "Quest_Achievement", "GetUserData - Achievement Quest Success"};
  explicit Json_Achievement_Quest(TableEnv& env) : IndexMergedTable(env, kInfo) {}

  // The analytics category of the milestones.
  static constexpr std::string_view kMilestoneCategory = "Achievement";
  // Codes 14 (wig learned), 10 (massage skill learned) and 6 (staff hired).
  static constexpr std::array<AchievementMilestone, 9> kMilestones = {{
      {14, 3, "hair_3", "Achievement_wig_1"},
      {14, 8, "hair_8", "Achievement_wig_2"},
      {14, 12, "hair_12", "Achievement_wig_3"},
      {14, 16, "hair_16", "Achievement_wig_4"},
      {10, 5, "massageOil_5", "Achievement_massage_1"},
      {10, 13, "massageOil_13", "Achievement_massage_2"},
      {6, 3, "employ_3", "Achievement_hire_1"},
      {6, 10, "employ_10", "Achievement_hire_2"},
      {6, 20, "employ_20", "Achievement_hire_3"},
  }};
  static constexpr std::array<std::string_view, 3> employGroup = {"employ_3", "employ_10", "employ_20"};
  static constexpr std::array<std::string_view, 2> massageOilGroup = {"massageOil_5", "massageOil_13"};
  static constexpr std::array<std::string_view, 4> hairGroup = {"hair_3", "hair_8", "hair_12", "hair_16"};

  std::vector<Data_Achievement> List_Achievement_Quest;
  std::vector<Data_Achievement> Local_List_Achievement_Quest;  // the saved rows during a merge
  static constexpr std::array kLists = {&Json_Achievement_Quest::List_Achievement_Quest};
  static constexpr std::array kLocalLists = {&Json_Achievement_Quest::Local_List_Achievement_Quest};
  static int route(std::int32_t) { return 0; }

  // Some row is claimable; false at start, changed only by Check_Complete.
  bool isComplete = false;

  // Adds value to every row of the type, capped at its goal; then Check_Complete and the save,
  // also when no row has the type. Returns the milestones that fired (their preferences are set
  // here; the caller sends the analytics events).
  std::vector<AchievementMilestone> Count_Achievement(int type, int value);
  void Check_Complete();

  // New game: the shipped rows, one load step counted, the file written at once.
  void Parsing_Json_Achievement_Quest() {
    Parsing();
    count_load();
    Save_Json_Achievement_Quest();
  }
  void Parsing() { parse_rows(); }
  // Merge of localJson over the shipped rows; one load step counted; writes nothing.
  void Load_Json_Achievement_Quest() { merge_saved(); }
  void Overwrite_Data() { overwrite_lists(); }
  void Save_Json_Achievement_Quest() { write_save(); }

  void new_game_step() override { Parsing_Json_Achievement_Quest(); }
  void merge_step() override { Load_Json_Achievement_Quest(); }
  nlohmann::ordered_json save_content() const override { return saved_rows(); }
};

}  // namespace pawspa
