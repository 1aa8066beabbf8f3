#pragma once
// The saved table Json_Guest (merged by `index`): its live rows, load, merge and save, and the
// table's own operations (json_guest.cpp): the unlock check and the book's collection.
#include <array>
#include <vector>

#include "game/save/save_records.h"
#include "game/save/table_merge.h"
#include "game/core/guest_rows.h"

namespace platform {
class GameBackend;
}

namespace pawspa {

class Json_UserData;
class Json_Skill_Massage;
class Json_MassageObject;
class Json_Hair_Object;
class Json_Rest_Object;
class Json_Hair_Wig;
class Json_Report;

class Json_Guest : public IndexMergedTable<Json_Guest, Data_Guest, SaveData_Guest> {
 public:
  static constexpr TableInfo kInfo{"JsonData_13_Guest", "Guest", "GetUserData - Guest Success"};
  explicit Json_Guest(TableEnv& env) : IndexMergedTable(env, kInfo) {}

  std::vector<Data_Guest> List_Guest_Normal;
  std::vector<Data_Guest> Local_List_GuestNormal;  // the saved rows during a merge
  static constexpr std::array kLists = {&Json_Guest::List_Guest_Normal};
  static constexpr std::array kLocalLists = {&Json_Guest::Local_List_GuestNormal};
  static int route(std::int32_t) { return 0; }

  // The tables the unlock conditions read (set by the table set that owns them all; a condition
  // on a table not set is never met).
  struct Sources {
    const Json_UserData* user = nullptr;
    const Json_Skill_Massage* skills = nullptr;
    const Json_MassageObject* massage_objects = nullptr;
    const Json_Hair_Object* hair_objects = nullptr;
    const Json_Rest_Object* rest_objects = nullptr;
    const Json_Hair_Wig* wigs = nullptr;
    const Json_Report* reports = nullptr;
  } sources;

  // New game: the shipped rows, one load step counted, the file written at once.
  void Parsing_Json_Guest() {
    Parsing();
    count_load();
    Save_Json_Guest();
  }
  void Parsing() { parse_rows(); }
  // Merge of localJson over the shipped rows; one load step counted; writes nothing.
  void Load_Json_Guest() { merge_saved(); }
  void Overwrite_Data() { overwrite_lists(); }
  void Save_Json_Guest() { write_save(); }

  // Uploads saved rows under the older per-player key "Guest" (nothing in the game calls it).
  void BackendUpdateUserData(platform::GameBackend& backend, const std::vector<SaveData_Guest>& rows);

  // Opens, in list order, every locked kind (`Guest_Open` 0) whose eight conditions are all met,
  // logging and saving at each.
  void Check_Open_Guest();
  int Check_Require_Honor(int honor) const;
  int Check_Require_MassageSkill(int skill_id) const;
  int Check_Require_Object(int object_id) const;
  int Check_Require_Wig(int wig_id) const;
  int Check_Require_Report(int report_id) const;
  // Collects the first kind with that index in the book; saves even when none matched; then counts
  // report position 25 whenever the rows at positions 14 and 15 are both collected.
  void Get_Guest(int id);
  // Collected kinds, ordinary and special.
  int Check_DictionaryCount() const;

  void new_game_step() override { Parsing_Json_Guest(); }
  void merge_step() override { Load_Json_Guest(); }
  nlohmann::ordered_json save_content() const override { return saved_rows(); }
};

}  // namespace pawspa
