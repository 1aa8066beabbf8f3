#pragma once
// Json_Tutorial: the eighteen tutorial chapters, one list per chapter (merged by `index`).
// A line belongs to the chapter of its band of ten ids; a chapter is done when its first
// line's Tutorial_Get is set.
#include <array>
#include <vector>

#include "game/save/save_records.h"
#include "game/save/table_merge.h"
#include "game/progression/progression_rows.h"

namespace engine {
class World;
}

namespace pawspa {

class Json_Tutorial : public IndexMergedTable<Json_Tutorial, Data_Tutorial, SaveData_Tutorial> {
 public:
  static constexpr TableInfo kInfo{"JsonData_14_Tutorial", "Tutorial", "GetUserData - Tutorial Success"};
  explicit Json_Tutorial(TableEnv& env) : IndexMergedTable(env, kInfo) {}

  // The chapter lists in declaration order, which is the order of the save file.
  std::vector<Data_Tutorial> Tutorial_Facility;  // chapter 100
  std::vector<Data_Tutorial> Tutorial_Promote;  // chapter 110
  std::vector<Data_Tutorial> Tutorial_EmployeeStaff;  // chapter 120
  std::vector<Data_Tutorial> Tutorial_LearnSkill;  // chapter 130
  std::vector<Data_Tutorial> Tutorial_Working;  // chapter 140
  std::vector<Data_Tutorial> Tutorial_Rest;  // chapter 160
  std::vector<Data_Tutorial> Tutorial_Rest_Instant;  // chapter 170
  std::vector<Data_Tutorial> Tutorial_Complete;  // chapter 150
  std::vector<Data_Tutorial> Tutorial_Craft_Wig;  // chapter 180
  std::vector<Data_Tutorial> Tutorial_Sale_Wig;  // chapter 190
  std::vector<Data_Tutorial> Tutorial_Salestand_Complete;  // chapter 200
  std::vector<Data_Tutorial> Tutorial_Trash;  // chapter 210
  std::vector<Data_Tutorial> Tutorial_Staff_Training;  // chapter 220
  std::vector<Data_Tutorial> Tutorial_BusinessStaff;  // chapter 230
  std::vector<Data_Tutorial> Tutorial_BusinessStaff_02;  // chapter 240
  std::vector<Data_Tutorial> Tutorial_LunaQuest;  // chapter 250
  std::vector<Data_Tutorial> Tutorial_UpgradeFacility;  // chapter 260
  std::vector<Data_Tutorial> Tutorial_AilyQuest;  // chapter 270
  std::vector<Data_Tutorial> Local_Tutorial_Facility;
  std::vector<Data_Tutorial> Local_Tutorial_Promote;
  std::vector<Data_Tutorial> Local_Tutorial_EmployeeStaff;
  std::vector<Data_Tutorial> Local_Tutorial_LearnSkill;
  std::vector<Data_Tutorial> Local_Tutorial_Working;
  std::vector<Data_Tutorial> Local_Tutorial_Rest;
  std::vector<Data_Tutorial> Local_Tutorial_Rest_Instant;
  std::vector<Data_Tutorial> Local_Tutorial_Complete;
  std::vector<Data_Tutorial> Local_Tutorial_Craft_Wig;
  std::vector<Data_Tutorial> Local_Tutorial_Sale_Wig;
  std::vector<Data_Tutorial> Local_Tutorial_Salestand_Complete;
  std::vector<Data_Tutorial> Local_Tutorial_Trash;
  std::vector<Data_Tutorial> Local_Tutorial_Staff_Training;
  std::vector<Data_Tutorial> Local_Tutorial_BusinessStaff;
  std::vector<Data_Tutorial> Local_Tutorial_BusinessStaff_02;
  std::vector<Data_Tutorial> Local_Tutorial_LunaQuest;
  std::vector<Data_Tutorial> Local_Tutorial_UpgradeFacility;
  std::vector<Data_Tutorial> Local_Tutorial_AilyQuest;

  static constexpr std::array kLists = {
      &Json_Tutorial::Tutorial_Facility,
      &Json_Tutorial::Tutorial_Promote,
      &Json_Tutorial::Tutorial_EmployeeStaff,
      &Json_Tutorial::Tutorial_LearnSkill,
      &Json_Tutorial::Tutorial_Working,
      &Json_Tutorial::Tutorial_Rest,
      &Json_Tutorial::Tutorial_Rest_Instant,
      &Json_Tutorial::Tutorial_Complete,
      &Json_Tutorial::Tutorial_Craft_Wig,
      &Json_Tutorial::Tutorial_Sale_Wig,
      &Json_Tutorial::Tutorial_Salestand_Complete,
      &Json_Tutorial::Tutorial_Trash,
      &Json_Tutorial::Tutorial_Staff_Training,
      &Json_Tutorial::Tutorial_BusinessStaff,
      &Json_Tutorial::Tutorial_BusinessStaff_02,
      &Json_Tutorial::Tutorial_LunaQuest,
      &Json_Tutorial::Tutorial_UpgradeFacility,
      &Json_Tutorial::Tutorial_AilyQuest};
  static constexpr std::array kLocalLists = {
      &Json_Tutorial::Local_Tutorial_Facility,
      &Json_Tutorial::Local_Tutorial_Promote,
      &Json_Tutorial::Local_Tutorial_EmployeeStaff,
      &Json_Tutorial::Local_Tutorial_LearnSkill,
      &Json_Tutorial::Local_Tutorial_Working,
      &Json_Tutorial::Local_Tutorial_Rest,
      &Json_Tutorial::Local_Tutorial_Rest_Instant,
      &Json_Tutorial::Local_Tutorial_Complete,
      &Json_Tutorial::Local_Tutorial_Craft_Wig,
      &Json_Tutorial::Local_Tutorial_Sale_Wig,
      &Json_Tutorial::Local_Tutorial_Salestand_Complete,
      &Json_Tutorial::Local_Tutorial_Trash,
      &Json_Tutorial::Local_Tutorial_Staff_Training,
      &Json_Tutorial::Local_Tutorial_BusinessStaff,
      &Json_Tutorial::Local_Tutorial_BusinessStaff_02,
      &Json_Tutorial::Local_Tutorial_LunaQuest,
      &Json_Tutorial::Local_Tutorial_UpgradeFacility,
      &Json_Tutorial::Local_Tutorial_AilyQuest};

  // Lines below 110 belong to chapter 100; 280 and above to no chapter.
  static int route(std::int32_t index) {
    if (index < 110) return 0;
    if (index >= 280) return -1;
    switch (index / 10) {
      case 10: return 0;
      case 11: return 1;
      case 12: return 2;
      case 13: return 3;
      case 14: return 4;
      case 16: return 5;
      case 17: return 6;
      case 15: return 7;
      case 18: return 8;
      case 19: return 9;
      case 20: return 10;
      case 21: return 11;
      case 22: return 12;
      case 23: return 13;
      case 24: return 14;
      case 25: return 15;
      case 26: return 16;
      case 27: return 17;
      default: return -1;
    }
  }

  void Parsing_Json_Tutorial() {
    Parsing();
    count_load();
    Save_Json_Tutorial();
  }
  void Parsing() { parse_rows(); }
  void Initialize_ServerData() { clear_local_lists(); }
  void Load_Json_Tutorial() { merge_saved(); }
  void OverwriteData() { overwrite_lists(); }
  void overwrite_step() { OverwriteData(); }
  void Save_Json_Tutorial() { write_save(); }
  // The list of chapter `id` (100 to 270 in steps of ten), or nothing for an id that is no chapter.
  std::vector<Data_Tutorial>* chapter(int id);
  // A chapter is done when its first line is marked (an empty or unknown chapter reads as not done).
  bool is_done(int id) const;
  // The same test on the world's tables through the boot layer (false for an id that is no chapter).
  static bool done(engine::World& world, int id);

  // The completions: each marks its chapter (every line), sends the chapter's funnel event when it
  // has one and saves the whole table; a second call marks, sends and saves again. They work on
  // the world's tables through the boot layer, so worlds without saved tables count them too.
  static void Complete_Tutorial_Facility(engine::World& world);
  static void Complete_Tutorial_Promote(engine::World& world);
  static void Complete_Tutorial_EmployeeStaff(engine::World& world);
  static void Complete_Tutorial_LearnSkill(engine::World& world);
  static void Complete_Tutorial_Working(engine::World& world);
  static void Complete_Tutorial_Complete(engine::World& world);
  static void Complete_Tutorial_Rest(engine::World& world);
  static void Complete_Tutorial_Rest_Instant(engine::World& world);
  static void Complete_Tutorial_Craft_Wig(engine::World& world);
  static void Complete_Tutorial_Sale_Wig(engine::World& world);
  static void Complete_Tutorial_Salestand_Complete(engine::World& world);
  static void Complete_Tutorial_Trash(engine::World& world);
  static void Complete_Tutorial_Staff_Training(engine::World& world);
  static void Complete_Tutorial_BusinessStaff(engine::World& world);
  static void Complete_Tutorial_LunaQuest(engine::World& world);
  static void Complete_Tutorial_UpgradeFacility(engine::World& world);
  static void Complete_Tutorial_AilyQuest(engine::World& world);
  // The opening chapters marked at once, their eight funnel events in funnel order, one save.
  static void Complete_Tutorial_All_Skip(engine::World& world);

  void new_game_step() override { Parsing_Json_Tutorial(); }
  void merge_step() override { Load_Json_Tutorial(); }
  nlohmann::ordered_json save_content() const override { return saved_rows(); }
};

}  // namespace pawspa
