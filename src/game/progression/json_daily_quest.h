#pragma once
// Json_Daily_Quest: the pool of daily quests (merged by `index`). Its rows open by the
// player's honor when the table is read, so it loads right after the player's record. Row 0 is
// the bonus row; the day's draw (QuestManager) accepts five rows of different types. Only rows
// accepted and not yet claimed count events.
#include <array>
#include <vector>

#include "game/save/save_records.h"
#include "game/save/table_merge.h"
#include "game/progression/progression_rows.h"

namespace pawspa {

class Json_UserData;

class Json_Daily_Quest : public IndexMergedTable<Json_Daily_Quest, Data_DailtyQuest, SaveData_DailtyQuest> {
 public:
  static constexpr TableInfo kInfo{"JsonData_99_Daily_Quest_List", "Quest_Daily", "GetUserData - Daily Quest Success"};
  explicit Json_Daily_Quest(TableEnv& env) : IndexMergedTable(env, kInfo) {}

  std::vector<Data_DailtyQuest> List_Daily_Quest;
  std::vector<Data_DailtyQuest> Local_List_Daily_Quest;  // the saved rows during a merge
  static constexpr std::array kLists = {&Json_Daily_Quest::List_Daily_Quest};
  static constexpr std::array kLocalLists = {&Json_Daily_Quest::Local_List_Daily_Quest};
  static int route(std::int32_t) { return 0; }

  // Whose honor opens the rows (set by whoever owns both tables).
  const Json_UserData* user_data = nullptr;

  // Some accepted row is claimable; false at start, changed only by Check_Complete (a draw
  // leaves it as it was).
  bool isComplete = false;

  // Adds value to every accepted, unclaimed row of the type, capped at its goal; then
  // Check_Complete and the save, also when no row matched.
  void Count_DailyQuest(int type, int value);
  void Check_Complete();

  void Parsing_Json_Daily_Quest() {
    Parsing();
    count_load();
    Save_Json_Daily_Quest();
  }
  // The shipped rows; a row opens when its honor requirement is at most the player's honor.
  void Parsing();
  void Load_Json_Daily_Quest() { merge_saved(); }
  void Overwrite_Data() { overwrite_lists(); }
  void Save_Json_Daily_Quest() { write_save(); }

  void new_game_step() override { Parsing_Json_Daily_Quest(); }
  void merge_step() override { Load_Json_Daily_Quest(); }
  nlohmann::ordered_json save_content() const override { return saved_rows(); }
};

}  // namespace pawspa
