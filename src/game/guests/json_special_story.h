/*
 * Maps each story row's index to one of the lists and drives the table's parse, merge and save
 * through the base class. The position that route finds in kBandTop is also the position in kLists
 * and kLocalLists, so these arrays share one order. A new game parses the rows, counts a load step
 * and writes the file, while a load goes straight to the merge. Finishing a story flags its rows
 * in memory and writes the table at once, and unseen later reads that flag from a list's first
 * row.
 */
#pragma once
// Json_Special_Story: the special guests' story lines in thirteen lists by band of `index`
// (merged by `index`); the seen flag is the only saved field.
#include <array>
#include <vector>

#include "game/save/save_records.h"
#include "game/save/table_merge.h"
#include "game/core/guest_rows.h"

namespace pawspa {

// The class hands itself to the base as a template argument, so the base can reach kLists,
// kLocalLists and route at compile time. Json_Guest declares the same member names with a single
// list and a route that is constantly 0.
class Json_Special_Story : public IndexMergedTable<Json_Special_Story, Data_Special_Story, SaveData_Special_Story> {
 public:
  static constexpr TableInfo kInfo{"JsonData_22_Special_Story", "Special_Story", "GetUserData - Special Story Success"};
  explicit Json_Special_Story(TableEnv& env) : IndexMergedTable(env, kInfo) {}

  // The story lists in declaration order, which is the order of the save file.
  std::vector<Data_Special_Story> List_Special_Humanbird_Story;
  // Takes indexes 1100 to 1999, directly after the 1099 that ends the story list.
  std::vector<Data_Special_Story> List_Special_Humanbird_Loop;
  std::vector<Data_Special_Story> List_Special_Emperornyang_Story;
  std::vector<Data_Special_Story> List_Special_Hotdog_Story;
  std::vector<Data_Special_Story> List_Special_Giraffe_Story;
  // The space rabbit's five lists divide the 5000s: story 5000 to 5099, start 5100 to 5199, replay
  // 5200 to 5299, lose 5300 to 5399 and win 5400 to 5999.
  std::vector<Data_Special_Story> List_Special_SpaceRabbit_Story;
  std::vector<Data_Special_Story> List_Special_SpaceRabbit_Start;
  std::vector<Data_Special_Story> List_Special_SpaceRabbit_Replay;
  std::vector<Data_Special_Story> List_Special_SpaceRabbit_Lose;
  std::vector<Data_Special_Story> List_Special_SpaceRabbit_Win;
  // The story holds 6000 to 6099, and the loop after it 6100 to 6999.
  std::vector<Data_Special_Story> List_Special_Polibear_Story;
  std::vector<Data_Special_Story> List_Special_Polibear_Loop;
  std::vector<Data_Special_Story> List_Special_Cricket_Story;
  // The Local_ lists mirror the thirteen above, one for one and in the same order, so that a row
  // has the same list position on both sides of a merge.
  std::vector<Data_Special_Story> Local_List_Special_Humanbird_Story;
  std::vector<Data_Special_Story> Local_List_Special_Humanbird_Loop;
  std::vector<Data_Special_Story> Local_List_Special_Emperornyang_Story;
  std::vector<Data_Special_Story> Local_List_Special_Hotdog_Story;
  std::vector<Data_Special_Story> Local_List_Special_Giraffe_Story;
  std::vector<Data_Special_Story> Local_List_Special_SpaceRabbit_Story;
  std::vector<Data_Special_Story> Local_List_Special_SpaceRabbit_Start;
  std::vector<Data_Special_Story> Local_List_Special_SpaceRabbit_Replay;
  std::vector<Data_Special_Story> Local_List_Special_SpaceRabbit_Lose;
  std::vector<Data_Special_Story> Local_List_Special_SpaceRabbit_Win;
  std::vector<Data_Special_Story> Local_List_Special_Polibear_Story;
  std::vector<Data_Special_Story> Local_List_Special_Polibear_Loop;
  std::vector<Data_Special_Story> Local_List_Special_Cricket_Story;

  // Pointers to members rather than to vectors, so one constant array serves whichever table
  // object it is applied to. A list added or moved here must be added or moved alike in
  // kLocalLists, kBandTop and the first-index array that list_starting_at searches.
  static constexpr std::array kLists = {
      &Json_Special_Story::List_Special_Humanbird_Story,
      &Json_Special_Story::List_Special_Humanbird_Loop,
      &Json_Special_Story::List_Special_Emperornyang_Story,
      &Json_Special_Story::List_Special_Hotdog_Story,
      &Json_Special_Story::List_Special_Giraffe_Story,
      &Json_Special_Story::List_Special_SpaceRabbit_Story,
      &Json_Special_Story::List_Special_SpaceRabbit_Start,
      &Json_Special_Story::List_Special_SpaceRabbit_Replay,
      &Json_Special_Story::List_Special_SpaceRabbit_Lose,
      &Json_Special_Story::List_Special_SpaceRabbit_Win,
      &Json_Special_Story::List_Special_Polibear_Story,
      &Json_Special_Story::List_Special_Polibear_Loop,
      &Json_Special_Story::List_Special_Cricket_Story};
  static constexpr std::array kLocalLists = {
      &Json_Special_Story::Local_List_Special_Humanbird_Story,
      &Json_Special_Story::Local_List_Special_Humanbird_Loop,
      &Json_Special_Story::Local_List_Special_Emperornyang_Story,
      &Json_Special_Story::Local_List_Special_Hotdog_Story,
      &Json_Special_Story::Local_List_Special_Giraffe_Story,
      &Json_Special_Story::Local_List_Special_SpaceRabbit_Story,
      &Json_Special_Story::Local_List_Special_SpaceRabbit_Start,
      &Json_Special_Story::Local_List_Special_SpaceRabbit_Replay,
      &Json_Special_Story::Local_List_Special_SpaceRabbit_Lose,
      &Json_Special_Story::Local_List_Special_SpaceRabbit_Win,
      &Json_Special_Story::Local_List_Special_Polibear_Story,
      &Json_Special_Story::Local_List_Special_Polibear_Loop,
      &Json_Special_Story::Local_List_Special_Cricket_Story};

  // Upper bound of each list's band; the first list takes every index up to its bound,
  // an index above the last bound is dropped.
  static constexpr std::array<std::int32_t, 13> kBandTop = {1099, 1999, 2999, 3999, 4999, 5099, 5199, 5299, 5399, 5999, 6099, 6999, 7099};
  // Returns the position of the first bound that is not below the index, which works only while
  // the bounds ascend. Index 1100 fails against 1099 and passes 1999, giving 1, the Humanbird
  // loop; 5250 first passes at 5299, giving 7, the rabbit's replay list; 7100 passes none and
  // gives -1.
  static int route(std::int32_t index) {
    for (std::size_t i = 0; i < kBandTop.size(); ++i) {
      if (index <= kBandTop[i]) return static_cast<int>(i);
    }
    return -1;
  }

  // The rows must be parsed before the save, because the save writes what the lists hold at that
  // moment.
  void Parsing_Json_Special_Story() {
    Parsing();
    count_load();
    Save_Json_Special_Story();
  }
  void Parsing() { parse_rows(); }
  void Initialize_Server_Data() { clear_local_lists(); }
  // Unlike the new-game path, this neither counts a load step nor calls the save itself.
  void Load_Json_Special_Story() { merge_saved(); }
  void Overwrite_Data() { overwrite_lists(); }
  void Save_Json_Special_Story() { write_save(); }

  // Each marks every row of one character's first story seen and saves; no other list changes.
  void Complete_Story_Humanbird() { complete(List_Special_Humanbird_Story); }
  void Complete_Story_Emperornyang() { complete(List_Special_Emperornyang_Story); }
  void Complete_Story_Hotdog() { complete(List_Special_Hotdog_Story); }
  void Complete_Story_Giraffe() { complete(List_Special_Giraffe_Story); }
  void Complete_Story_SpaceRabbit() { complete(List_Special_SpaceRabbit_Story); }
  void Complete_Story_Polibear() { complete(List_Special_Polibear_Story); }
  void Complete_Story_Cricket() { complete(List_Special_Cricket_Story); }

  // The list whose band starts at `first_index` (1000, 1100, 2000, ..., 7000), or nullptr.
  std::vector<Data_Special_Story>* list_starting_at(int first_index);
  // A list is unseen while its first row's Story_Get is 0 (an empty list counts as unseen).
  static bool unseen(const std::vector<Data_Special_Story>& list) { return list.empty() || list.front().Story_Get == 0; }

  // These overrides let code that knows only the base type start a new game, merge or collect the
  // save content for this table.
  void new_game_step() override { Parsing_Json_Special_Story(); }
  void merge_step() override { Load_Json_Special_Story(); }
  nlohmann::ordered_json save_content() const override { return saved_rows(); }

 private:
  // Flags the whole list first and saves once, so a story costs one write however many rows it
  // has. Repeating it leaves the flags at 1 but writes again, and an empty list is saved with
  // nothing changed.
  void complete(std::vector<Data_Special_Story>& list) {
    for (auto& row : list) row.Story_Get = 1;
    Save_Json_Special_Story();
  }
};

}  // namespace pawspa
