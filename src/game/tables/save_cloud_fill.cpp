/*
 * Builds the lists of the whole-game copy from the live tables and sets them in one assignment.
 * Tables that keep their rows in several lists go through records_in_order, which joins them into
 * one array in the order of a constant below; the others hand over their save content through
 * as_list. Nothing here labels a list, so its position alone tells which table it came from.
 */
#include "game/tables/save_cloud_fill.h"

#include "game/save/table_merge.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// The lists of a table in the copy's order, each row as its saved record.
template <class Record, class Table, class Row, std::size_t N>
ojson records_in_order(const Table& table, const std::array<std::vector<Row> Table::*, N>& order) {
  // The result is one flat array with no mark between lists: lists of 2 and 3 rows give 5 records,
  // the second list starting at index 2. It starts as an array because a default ojson is null,
  // which a table without rows would then leave behind.
  ojson out = ojson::array();
  for (auto list : order) append_records<Record>(out, table.*list);
  return out;
}

// The entries need one common type, so a list with another row type does not compile here. The
// length follows from the entries: a list left out is missing from the copy without an error, and
// one named twice is written twice.
constexpr std::array kTutorialOrder = {
    &Json_Tutorial::Tutorial_Complete,        &Json_Tutorial::Tutorial_Craft_Wig,
    &Json_Tutorial::Tutorial_EmployeeStaff,   &Json_Tutorial::Tutorial_Facility,
    &Json_Tutorial::Tutorial_LearnSkill,      &Json_Tutorial::Tutorial_Promote,
    &Json_Tutorial::Tutorial_Rest,            &Json_Tutorial::Tutorial_Rest_Instant,
    &Json_Tutorial::Tutorial_Salestand_Complete, &Json_Tutorial::Tutorial_Sale_Wig,
    &Json_Tutorial::Tutorial_Working,         &Json_Tutorial::Tutorial_Trash,
    &Json_Tutorial::Tutorial_Staff_Training,  &Json_Tutorial::Tutorial_BusinessStaff,
    &Json_Tutorial::Tutorial_BusinessStaff_02, &Json_Tutorial::Tutorial_LunaQuest,
    &Json_Tutorial::Tutorial_UpgradeFacility, &Json_Tutorial::Tutorial_AilyQuest};

constexpr std::array kMassageObjectOrder = {
    &Json_MassageObject::List_Massage_Table_01, &Json_MassageObject::List_Massage_Table_02,
    &Json_MassageObject::List_Massage_Table_03, &Json_MassageObject::List_Massage_Table_04,
    &Json_MassageObject::List_Massage_Table_05, &Json_MassageObject::List_Massage_Table_06,
    &Json_MassageObject::List_Massage_Counter,  &Json_MassageObject::List_Massage_Window,
    &Json_MassageObject::List_Massage_Frame,    &Json_MassageObject::List_Massage_Pond,
    &Json_MassageObject::List_Massage_Prop,     &Json_MassageObject::List_Massage_Rug};

// The mirror lists all come before the chair lists; they are not paired by place.
constexpr std::array kHairObjectOrder = {
    &Json_Hair_Object::List_Hair_Mirror_01, &Json_Hair_Object::List_Hair_Mirror_02,
    &Json_Hair_Object::List_Hair_Mirror_03, &Json_Hair_Object::List_Hair_Mirror_04,
    &Json_Hair_Object::List_Hair_Chair_01,  &Json_Hair_Object::List_Hair_Chair_02,
    &Json_Hair_Object::List_Hair_Chair_03,  &Json_Hair_Object::List_Hair_Chair_04,
    &Json_Hair_Object::List_Hair_Prop,      &Json_Hair_Object::List_Hair_SaleStand,
    &Json_Hair_Object::List_Hair_Lamp,      &Json_Hair_Object::List_Hair_Train};

constexpr std::array kRestObjectOrder = {
    &Json_Rest_Object::List_Rest_Cushion_01, &Json_Rest_Object::List_Rest_Cushion_02,
    &Json_Rest_Object::List_Rest_Cushion_03, &Json_Rest_Object::List_Rest_Cushion_04,
    &Json_Rest_Object::List_Rest_Bookcase,   &Json_Rest_Object::List_Rest_FaceRug,
    &Json_Rest_Object::List_Rest_Rug,        &Json_Rest_Object::List_Rest_Snackbar};

// The names run alphabetically except for the cricket story at the end, so sorting them would move
// its rows to the front.
constexpr std::array kSpecialStoryOrder = {
    &Json_Special_Story::List_Special_Emperornyang_Story, &Json_Special_Story::List_Special_Giraffe_Story,
    &Json_Special_Story::List_Special_Hotdog_Story,       &Json_Special_Story::List_Special_Humanbird_Loop,
    &Json_Special_Story::List_Special_Humanbird_Story,    &Json_Special_Story::List_Special_Polibear_Loop,
    &Json_Special_Story::List_Special_Polibear_Story,     &Json_Special_Story::List_Special_SpaceRabbit_Lose,
    &Json_Special_Story::List_Special_SpaceRabbit_Replay, &Json_Special_Story::List_Special_SpaceRabbit_Start,
    &Json_Special_Story::List_Special_SpaceRabbit_Story,  &Json_Special_Story::List_Special_SpaceRabbit_Win,
    &Json_Special_Story::List_Special_Cricket_Story};

// A table's save content as a list: the single-object record in a list of one, an array as it is.
ojson as_list(const SavedTable& table) {
  // Null content gives an empty list, not a list holding one null. An array returns early so that
  // it is not wrapped a second time.
  ojson content = table.save_content();
  if (content.is_array()) return content;
  ojson out = ojson::array();
  if (!content.is_null()) out.push_back(std::move(content));
  return out;
}

}  // namespace

void Fill_CloudData(SaveCloudData& copy, const SavedTables& t) {
  // This order is written out apart from SavedTables::save_order and differs from it: attendance
  // stands before the Luna and Aily lines here, but last there. A new table has to be added to
  // both.
  copy.lists = {
      as_list(t.user_data),
      records_in_order<SaveData_Tutorial>(t.tutorial, kTutorialOrder),
      records_in_order<SaveData_MassageObject>(t.massage_object, kMassageObjectOrder),
      records_in_order<SaveData_HairObject>(t.hair_object, kHairObjectOrder),
      records_in_order<SaveData_RestObject>(t.rest_object, kRestObjectOrder),
      as_list(t.hair_wig),
      as_list(t.salestand_item),
      as_list(t.staff_business),
      as_list(t.staff_massage),
      as_list(t.staff_hair),
      as_list(t.skill_massage),
      as_list(t.rest_cushion),
      as_list(t.staff_massage_inven),
      as_list(t.staff_hair_inven),
      as_list(t.guest),
      as_list(t.report),
      as_list(t.dictionary_staff_massage),
      as_list(t.dictionary_staff_hair),
      as_list(t.achievement_quest),
      as_list(t.daily_quest),
      records_in_order<SaveData_Special_Story>(t.special_story, kSpecialStoryOrder),
      as_list(t.store),  // the booster-pack row first, then the apple and the wool packs
      as_list(t.guide_quest),
      as_list(t.attendance),
      as_list(t.luna_quest),
      as_list(t.aily_quest),
  };
}

}  // namespace pawspa
