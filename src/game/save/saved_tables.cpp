/*
 * Ties the saved tables into one set and walks them in the order each job needs. The constructor
 * links the tables that read each other; after that, loading and saving are plain loops over an
 * ordered array of pointers. The start-up load has 25 steps because the daily quests load inside
 * the player's record's step, while the restore and the save give them their own turn.
 */
#include "game/save/saved_tables.h"

namespace pawspa {

SavedTables::SavedTables(TableEnv e) : env(std::move(e)) {
  user_data.daily_quest = &daily_quest;
  daily_quest.user_data = &user_data;
  // These are plain addresses of sibling members, valid only while this object stays where it is.
  guest.sources = {&user_data, &skill_massage, &massage_object, &hair_object, &rest_object, &hair_wig, &report};
}

std::array<SavedTable*, 25> SavedTables::load_steps() {
  // The player's record goes first, and all seven tables in guest.sources come before guest.
  return {&user_data,         &tutorial,       &report,         &massage_object,      &hair_object,
          &rest_object,       &hair_wig,       &salestand_item, &staff_business,      &staff_massage,
          &staff_hair,        &skill_massage,  &rest_cushion,   &staff_massage_inven, &staff_hair_inven,
          &guest,             &dictionary_staff_hair, &dictionary_staff_massage, &achievement_quest,
          &special_story,     &store,          &guide_quest,    &attendance,          &luna_quest,
          &aily_quest};
}

std::array<SavedTable*, 26> SavedTables::cloud_load_order() {
  std::array<SavedTable*, 26> order{};
  std::size_t n = 0;
  for (SavedTable* t : load_steps()) {
    order[n++] = t;
    // Achievements sit at index 18, so the daily quests take 19, special_story moves to 20 and
    // aily_quest fills the last slot, 25.
    if (t == &achievement_quest) order[n++] = &daily_quest;
  }
  return order;
}

std::array<SavedTable*, 26> SavedTables::save_order() {
  // Written out by hand: a forgotten table still compiles, but leaves a null at the end that
  // save_all would dereference.
  return {&user_data,      &tutorial,          &massage_object,      &hair_object,      &rest_object,
          &hair_wig,       &salestand_item,    &staff_business,      &staff_massage,    &staff_hair,
          &skill_massage,  &rest_cushion,      &staff_massage_inven, &staff_hair_inven, &guest,
          &report,         &dictionary_staff_massage, &dictionary_staff_hair, &achievement_quest,
          &daily_quest,    &special_story,     &store,               &guide_quest,      &luna_quest,
          &aily_quest,     &attendance};
}

std::array<SavedTable*, 26> SavedTables::all() {
  // Matches saved_tables() row for row; the index is not the resource number, as achievements (19)
  // sit at index 18.
  return {&user_data,     &massage_object,      &rest_object,      &hair_object,    &staff_business,
          &staff_massage, &staff_hair,          &skill_massage,    &rest_cushion,   &hair_wig,
          &salestand_item, &staff_massage_inven, &staff_hair_inven, &guest,          &tutorial,
          &report,        &dictionary_staff_massage, &dictionary_staff_hair, &achievement_quest, &store,
          &special_story, &guide_quest,         &attendance,       &luna_quest,     &aily_quest,
          &daily_quest};
}

void SavedTables::load_all_new_game() {
  for (SavedTable* t : load_steps()) t->new_game_step();
}

void SavedTables::load_all_existing() {
  for (SavedTable* t : load_steps()) t->CheckData();
}

void SavedTables::save_all() {
  for (SavedTable* t : save_order()) t->save_step();
}

}  // namespace pawspa
