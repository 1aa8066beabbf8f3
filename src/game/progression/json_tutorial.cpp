/*
 * Records tutorial chapters as finished and tells whether one is. The completions work through the
 * boot layer: they mark their chapters, send an analytics event where one is named, and save last.
 * The two quest-line chapters also open their line through GuideQuestManager between the mark and
 * the save. Chapter queries read either this table's own lists or the boot layer's flags.
 */
#include "game/progression/json_tutorial.h"

#include <initializer_list>

#include "engine/core/world.h"
#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/progression/guide_quest_manager.h"
#include "platform/analytics.h"

namespace pawspa {

namespace {

// In a world without an analytics service the event is dropped, while the chapter is still marked
// and saved.
void send_event(engine::World& w, const char* name) {
  if (auto* a = w.service<platform::Analytics>()) a->custom_event(name);
}

void mark(engine::World& w, TutorialList list) { boot_layer(w).set_Tutorial_Get(list, 1); }

// Marks the lists, sends the event (none when null) and saves the whole table.
void complete(engine::World& w, std::initializer_list<TutorialList> lists, const char* event) {
  for (TutorialList list : lists) mark(w, list);
  if (event) send_event(w, event);
  boot_layer(w).Save_Json_Tutorial();
}

}  // namespace

std::vector<Data_Tutorial>* Json_Tutorial::chapter(int id) {
  // This check is stricter than route, which also maps 50 or 105 to list 0 and gives -1 from 280
  // up. As an unsigned index, -1 would fall far outside kLists.
  if (id < 100 || id >= 280 || id % 10 != 0) return nullptr;
  // List places don't follow the ids throughout: 150 gives place 7, because that chapter is
  // declared after 160 and 170.
  return &(this->*kLists[static_cast<std::size_t>(route(id))]);
}

bool Json_Tutorial::is_done(int id) const {
  // The cast only reuses the non-const lookup; nothing is written through the pointer.
  auto* list = const_cast<Json_Tutorial*>(this)->chapter(id);
  return list && !list->empty() && list->front().Tutorial_Get != 0;
}

bool Json_Tutorial::done(engine::World& w, int id) {
  if (id < 100 || id >= 280 || id % 10 != 0) return false;
  // The place from route is used directly as the enum value, so TutorialList must keep the order
  // of kLists.
  return boot_layer(w).Tutorial_Get(static_cast<TutorialList>(route(id))) != 0;
}

void Json_Tutorial::Complete_Tutorial_Facility(engine::World& w) {
  complete(w, {TutorialList::Tutorial_Facility}, "Tutorial3_BuyMat");
}
void Json_Tutorial::Complete_Tutorial_Promote(engine::World& w) {
  complete(w, {TutorialList::Tutorial_Promote}, "Tutorial4_Promote");
}
void Json_Tutorial::Complete_Tutorial_EmployeeStaff(engine::World& w) {
  complete(w, {TutorialList::Tutorial_EmployeeStaff}, "Tutorial5_FirstHire");
}
void Json_Tutorial::Complete_Tutorial_LearnSkill(engine::World& w) {
  complete(w, {TutorialList::Tutorial_LearnSkill}, "Tutorial6_BuyFirstOil");
}
void Json_Tutorial::Complete_Tutorial_Working(engine::World& w) {
  complete(w, {TutorialList::Tutorial_Working}, "Tutorial8_FirstRecollect");
}
void Json_Tutorial::Complete_Tutorial_Complete(engine::World& w) { complete(w, {TutorialList::Tutorial_Complete}, nullptr); }
void Json_Tutorial::Complete_Tutorial_Rest(engine::World& w) {
  complete(w, {TutorialList::Tutorial_Rest}, "Tutorial9_BuyFirstCushion");
}
void Json_Tutorial::Complete_Tutorial_Rest_Instant(engine::World& w) {
  complete(w, {TutorialList::Tutorial_Rest_Instant}, "Tutorial10_CatRested (edited)");
}
void Json_Tutorial::Complete_Tutorial_Craft_Wig(engine::World& w) { complete(w, {TutorialList::Tutorial_Craft_Wig}, nullptr); }
void Json_Tutorial::Complete_Tutorial_Sale_Wig(engine::World& w) { complete(w, {TutorialList::Tutorial_Sale_Wig}, nullptr); }
void Json_Tutorial::Complete_Tutorial_Salestand_Complete(engine::World& w) {
  engine::popups(w).force_enable_back_button();
  complete(w, {TutorialList::Tutorial_Salestand_Complete}, nullptr);
}
void Json_Tutorial::Complete_Tutorial_Trash(engine::World& w) { complete(w, {TutorialList::Tutorial_Trash}, nullptr); }
void Json_Tutorial::Complete_Tutorial_Staff_Training(engine::World& w) {
  complete(w, {TutorialList::Tutorial_Staff_Training}, nullptr);
}
// Chapters 230 and 240 finish together under one save.
void Json_Tutorial::Complete_Tutorial_BusinessStaff(engine::World& w) {
  complete(w, {TutorialList::Tutorial_BusinessStaff, TutorialList::Tutorial_BusinessStaff_02}, nullptr);
}
void Json_Tutorial::Complete_Tutorial_LunaQuest(engine::World& w) {
  mark(w, TutorialList::Tutorial_LunaQuest);
  // The chapter is already marked when the line opens. Without a manager the opening is skipped
  // and the chapter still saved.
  if (auto* g = GuideQuestManager::instance(w)) g->Tutorial_OpenLuna();
  boot_layer(w).Save_Json_Tutorial();
}
void Json_Tutorial::Complete_Tutorial_UpgradeFacility(engine::World& w) {
  complete(w, {TutorialList::Tutorial_UpgradeFacility}, nullptr);
}
void Json_Tutorial::Complete_Tutorial_AilyQuest(engine::World& w) {
  mark(w, TutorialList::Tutorial_AilyQuest);
  // Same order as for Luna: mark, open, save.
  if (auto* g = GuideQuestManager::instance(w)) g->Tutorial_OpenAily();
  boot_layer(w).Save_Json_Tutorial();
}

void Json_Tutorial::Complete_Tutorial_All_Skip(engine::World& w) {
  // Each chapter goes out with the next funnel step's name, so a skip reports every step once.
  static constexpr std::pair<TutorialList, const char*> kSteps[] = {
      {TutorialList::Tutorial_Facility, "Tutorial3_BuyMat"},
      {TutorialList::Tutorial_Promote, "Tutorial4_Promote"},
      {TutorialList::Tutorial_EmployeeStaff, "Tutorial5_FirstHire"},
      {TutorialList::Tutorial_LearnSkill, "Tutorial6_BuyFirstOil"},
      {TutorialList::Tutorial_Working, "Tutorial7_FirstMassage"},
      {TutorialList::Tutorial_Rest, "Tutorial8_FirstRecollect"},
      {TutorialList::Tutorial_Rest_Instant, "Tutorial9_BuyFirstCushion"},
      {TutorialList::Tutorial_Complete, "Tutorial10_CatRested (edited)"},
  };
  // Array order is sending order. Events here can differ from a chapter's own completion:
  // Tutorial_Working sends step 7 here but step 8 when completed alone.
  for (const auto& [list, event] : kSteps) {
    mark(w, list);
    send_event(w, event);
  }
  // One save after the loop covers all eight chapters.
  boot_layer(w).Save_Json_Tutorial();
}

}  // namespace pawspa
