#pragma once
// The 26 saved tables of one game, built on one TableEnv, with the orders in which the table
// load steps through them and the game-wide save writes them: the set the table manager holds.
#include <vector>

#include "engine/core/world.h"
#include "game/player/json_user_data.h"
#include "game/save/table_set.h"
#include "game/collection/json_dictionary_staff_hair.h"
#include "game/collection/json_dictionary_staff_massage.h"
#include "game/collection/json_report.h"
#include "game/guests/json_guest.h"
#include "game/guests/json_special_story.h"
#include "game/progression/json_achievement_quest.h"
#include "game/progression/json_ailyquest.h"
#include "game/progression/json_attendance.h"
#include "game/progression/json_daily_quest.h"
#include "game/progression/json_guidequest.h"
#include "game/progression/json_lunaquest.h"
#include "game/progression/json_tutorial.h"
#include "game/rooms/hair/json_hair_wig.h"
#include "game/rooms/hair/json_salestand_item.h"
#include "game/rooms/facility/json_hair_object.h"
#include "game/rooms/facility/json_massage_object.h"
#include "game/rooms/rest/json_rest_cushion.h"
#include "game/rooms/facility/json_rest_object.h"
#include "game/rooms/skills/json_skill_massage.h"
#include "game/services/json_store.h"
#include "game/staff/json_staff_business.h"
#include "game/staff/json_staff_hair.h"
#include "game/staff/json_staff_hair_inven.h"
#include "game/staff/json_staff_massage.h"
#include "game/staff/json_staff_massage_inven.h"

namespace pawspa {

class SavedTables final : public TableSet {
 public:
  explicit SavedTables(TableEnv env);

  Json_UserData user_data{env};
  Json_MassageObject massage_object{env};
  Json_Rest_Object rest_object{env};
  Json_Hair_Object hair_object{env};
  Json_Staff_Business staff_business{env};
  Json_Staff_Massage staff_massage{env};
  Json_Staff_Hair staff_hair{env};
  Json_Skill_Massage skill_massage{env};
  Json_Rest_Cushion rest_cushion{env};
  Json_Hair_Wig hair_wig{env};
  Json_Salestand_Item salestand_item{env};
  Json_Staff_Massage_Inven staff_massage_inven{env};
  Json_Staff_Hair_Inven staff_hair_inven{env};
  Json_Guest guest{env};
  Json_Tutorial tutorial{env};
  Json_Report report{env};
  Json_Dictionary_Staff_Massage dictionary_staff_massage{env};
  Json_Dictionary_Staff_Hair dictionary_staff_hair{env};
  Json_Achievement_Quest achievement_quest{env};
  Json_Store store{env};
  Json_Special_Story special_story{env};
  Json_GuideQuest guide_quest{env};
  Json_Attendance attendance{env};
  Json_LunaQuest luna_quest{env};
  Json_AilyQuest aily_quest{env};
  Json_Daily_Quest daily_quest{env};

  // The 25 steps of the table load; step 0, the player's record, loads the daily quests too.
  std::vector<SavedTable*> load_steps() override;
  // Every table in the order of the game-wide save (26).
  std::vector<SavedTable*> cloud_load_order() override;
  // Every table in the order of the game-wide save (26).
  std::vector<SavedTable*> save_order() override;
  // Every table by its resource number (26).
  std::vector<SavedTable*> all() override;
  // The tables the restart after a language change saves: the game-wide save's order without the
  // Aily line (25).
  std::vector<SavedTable*> language_change_order();
};

// Makes this set the one every table manager of the world holds (a TableSetMaker), its boot
// layer the one the hub reads once a manager holds it (BootLayerOnTables), and its language
// change order the texts' saves (LanguageChangeSaves).
void install_saved_tables(engine::World& world);

}  // namespace pawspa
