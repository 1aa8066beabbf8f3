/*
 * Ties the saved tables of a game together and registers them with the world. The constructor
 * links tables that need one another, and the order methods give separate sequences for loading,
 * saving and numbering. install_saved_tables provides a maker that builds and wires a set on each
 * call, a boot layer, and the saves for a language change, which find the current set through
 * JsonManager.
 */
#include "game/tables/saved_tables.h"

#include "game/core/game_events.h"
#include "game/save/json_manager.h"
#include "game/save/table_load_road.h"
#include "game/tables/tables_boot_layer.h"
#include "game/text/language_change_saves.h"

namespace pawspa {

// The base takes the environment first, since the member tables are built from its env. The links
// are addresses inside this object, so a set must stay where it was made.
SavedTables::SavedTables(TableEnv e) : TableSet(std::move(e)) {
  user_data.daily_quest = &daily_quest;
  daily_quest.user_data = &user_data;
  guest.sources = {&user_data, &skill_massage, &massage_object, &hair_object, &rest_object, &hair_wig, &report};
}

// Every table named in guest.sources stands before guest here; in save_order the report comes
// after it.
std::vector<SavedTable*> SavedTables::load_steps() {
  return {&user_data,         &tutorial,       &report,         &massage_object,      &hair_object,
          &rest_object,       &hair_wig,       &salestand_item, &staff_business,      &staff_massage,
          &staff_hair,        &skill_massage,  &rest_cushion,   &staff_massage_inven, &staff_hair_inven,
          &guest,             &dictionary_staff_hair, &dictionary_staff_massage, &achievement_quest,
          &special_story,     &store,          &guide_quest,    &attendance,          &luna_quest,
          &aily_quest};
}

std::vector<SavedTable*> SavedTables::cloud_load_order() {
  std::vector<SavedTable*> order;
  for (SavedTable* t : load_steps()) {
    order.push_back(t);
    // The daily quests have no load step of their own, so they are put in at index 19, making 26
    // entries.
    if (t == &achievement_quest) order.push_back(&daily_quest);
  }
  return order;
}

std::vector<SavedTable*> SavedTables::save_order() {
  return {&user_data,      &tutorial,          &massage_object,      &hair_object,      &rest_object,
          &hair_wig,       &salestand_item,    &staff_business,      &staff_massage,    &staff_hair,
          &skill_massage,  &rest_cushion,      &staff_massage_inven, &staff_hair_inven, &guest,
          &report,         &dictionary_staff_massage, &dictionary_staff_hair, &achievement_quest,
          &daily_quest,    &special_story,     &store,               &guide_quest,      &luna_quest,
          &aily_quest,     &attendance};
}

std::vector<SavedTable*> SavedTables::all() {
  return {&user_data,     &massage_object,      &rest_object,      &hair_object,    &staff_business,
          &staff_massage, &staff_hair,          &skill_massage,    &rest_cushion,   &hair_wig,
          &salestand_item, &staff_massage_inven, &staff_hair_inven, &guest,          &tutorial,
          &report,        &dictionary_staff_massage, &dictionary_staff_hair, &achievement_quest, &store,
          &special_story, &guide_quest,         &attendance,       &luna_quest,     &aily_quest,
          &daily_quest};
}

// Aily sits at index 24 of save_order, so attendance moves up from 25 to 24.
std::vector<SavedTable*> SavedTables::language_change_order() {
  auto order = save_order();
  std::erase(order, &aily_quest);
  return order;
}

void install_saved_tables(engine::World& world) {
  engine::World* w = &world;
  world.provide(std::make_shared<TableSetMaker>(TableSetMaker{[w](TableEnv env) {
    auto tables = std::make_unique<SavedTables>(std::move(env));
    tables->env.report_event = [w](int position) { Get_Report(*w, position); };
    tables->user_data.login_time_text = [w] { return table_load_road(*w).login_time_text(*w); };
    tables->user_data.now_text = [w] { return table_load_road(*w).now_text(*w); };
    // Taken before the move below, which leaves tables null.
    SavedTables* typed = tables.get();
    return TableSetMaker::Made{std::move(tables), typed};
  }}));
  world.provide(std::make_shared<BootLayerOnTables>(BootLayerOnTables{std::make_shared<TablesBootLayer>(world)}));
  // Looks the manager up on each call, so a set made after installation is found.
  auto tables_of = [w]() -> SavedTables* {
    auto* jm = JsonManager::instance(*w);
    return jm ? jm->tables() : nullptr;
  };
  auto count = [tables_of]() -> std::size_t {
    auto* t = tables_of();
    return t ? t->language_change_order().size() : 0;
  };
  // Uses the same order as count, so valid indexes are 0 to 24; a larger one, or no set, saves
  // nothing.
  auto save = [tables_of](std::size_t i) {
    auto* t = tables_of();
    if (!t) return;
    const auto order = t->language_change_order();
    if (i < order.size()) order[i]->save_step();
  };
  world.provide(std::make_shared<LanguageChangeSaves>(LanguageChangeSaves{count, save}));
}

}  // namespace pawspa
