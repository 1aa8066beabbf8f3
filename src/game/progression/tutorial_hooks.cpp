/*
 * Connects the game's core to the tutorial without the core knowing the manager. Chapters, steps,
 * gates and the spotlight are passed on to the world's TutorialManager, if there is one. Progress
 * is read from the boot layer's list marks and written through Json_Tutorial, and these marks
 * decide where Room_Reached and Resume pick the tutorial up.
 */
#include "game/progression/tutorial_hooks.h"

#include <string>
#include <utility>

#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_manager.h"
#include "game/tables/saved_tables.h"
#include "game/tables/saved_tables_of.h"

namespace pawspa {

void TutorialManagerHooks::Show_Tutorial(engine::World& w, int id) {
  if (auto* tm = TutorialManager::instance(w)) tm->Show_Tutorial(id);
}

// The result of run_step is dropped, so an unknown name passes silently.
void TutorialManagerHooks::Run_Step(engine::World& w, std::string_view name) {
  if (auto* tm = TutorialManager::instance(w)) tm->run_step(name);
}

// The pointer leads into the manager itself, so a write through it changes the gate, and it must
// not be kept longer than the manager lives. Null means either no manager or an unknown name, so
// callers have to test it.
bool* TutorialManagerHooks::Gate(engine::World& w, std::string_view name) {
  auto* tm = TutorialManager::instance(w);
  return tm ? tm->flag(name) : nullptr;
}

// The hole is always hidden when present; the hand goes with it only if guide is true.
void TutorialManagerHooks::Hide_Spotlight(engine::World& w, bool guide) {
  auto* tm = TutorialManager::instance(w);
  if (!tm) return;
  if (tm->Tutorial_Alpha) tm->Tutorial_Alpha->set_active(false);
  if (guide && tm->Tutorial_Guide) tm->Tutorial_Guide->set_active(false);
}

// Maps the list to the function that ends its chapter. This needs no TutorialManager, as the mark
// goes straight to Json_Tutorial. A new list needs a row here, or the call only logs a warning and
// marks nothing.
void TutorialManagerHooks::Complete(engine::World& w, TutorialList list) {
  static constexpr std::pair<TutorialList, void (*)(engine::World&)> kEnds[] = {
      {TutorialList::Tutorial_Facility, &Json_Tutorial::Complete_Tutorial_Facility},
      {TutorialList::Tutorial_Promote, &Json_Tutorial::Complete_Tutorial_Promote},
      {TutorialList::Tutorial_EmployeeStaff, &Json_Tutorial::Complete_Tutorial_EmployeeStaff},
      {TutorialList::Tutorial_LearnSkill, &Json_Tutorial::Complete_Tutorial_LearnSkill},
      {TutorialList::Tutorial_Working, &Json_Tutorial::Complete_Tutorial_Working},
      {TutorialList::Tutorial_Rest, &Json_Tutorial::Complete_Tutorial_Rest},
      {TutorialList::Tutorial_Rest_Instant, &Json_Tutorial::Complete_Tutorial_Rest_Instant},
      {TutorialList::Tutorial_Complete, &Json_Tutorial::Complete_Tutorial_Complete},
      {TutorialList::Tutorial_Craft_Wig, &Json_Tutorial::Complete_Tutorial_Craft_Wig},
      {TutorialList::Tutorial_Sale_Wig, &Json_Tutorial::Complete_Tutorial_Sale_Wig},
      {TutorialList::Tutorial_Salestand_Complete, &Json_Tutorial::Complete_Tutorial_Salestand_Complete},
      {TutorialList::Tutorial_Trash, &Json_Tutorial::Complete_Tutorial_Trash},
      {TutorialList::Tutorial_Staff_Training, &Json_Tutorial::Complete_Tutorial_Staff_Training},
      {TutorialList::Tutorial_BusinessStaff, &Json_Tutorial::Complete_Tutorial_BusinessStaff},
      {TutorialList::Tutorial_LunaQuest, &Json_Tutorial::Complete_Tutorial_LunaQuest},
      {TutorialList::Tutorial_UpgradeFacility, &Json_Tutorial::Complete_Tutorial_UpgradeFacility},
      {TutorialList::Tutorial_AilyQuest, &Json_Tutorial::Complete_Tutorial_AilyQuest},
  };
  for (const auto& [l, end] : kEnds)
    if (l == list) return end(w);
  w.log().warning("no chapter end marks tutorial list " + std::to_string(static_cast<int>(list)));
}

void TutorialManagerHooks::Room_Reached(engine::World& w) {
  auto& boot = boot_layer(w);
  auto* tm = TutorialManager::instance(w);
  if (!tm) return;
  // The hire chapter takes precedence: until it is marked done, the rest chapter is not looked at.
  if (boot.Tutorial_Get(TutorialList::Tutorial_EmployeeStaff) != 1) {
    tm->Tutorial_Employee_Step2();
    return;
  }
  if (boot.Tutorial_Get(TutorialList::Tutorial_Rest) == 1) return;
  // Starting from 0 makes missing tables or an empty cushion list count as not bought, which leads
  // to Step2. A value of 1 leads to Step5, and any other value runs no step.
  int cushion_get = 0;
  if (auto* t = saved_tables_of(w);
      t && !t->rest_object.List_Rest_Cushion_01.empty())
    cushion_get = t->rest_object.List_Rest_Cushion_01.front().Restroom_get;
  if (cushion_get == 0)
    tm->Tutorial_Rest_Step2();
  else if (cushion_get == 1)
    tm->Tutorial_Rest_Step5();
}

// Picks one continuation from five marks. With Facility 1, Working 1, Rest_Instant 0 and Rest 1,
// the first two branches fail on Working and the third opens chapter 170. Working at 0 never
// reaches the rest chapters.
void TutorialManagerHooks::Resume(engine::World& w) {
  auto& boot = boot_layer(w);
  const int F = boot.Tutorial_Get(TutorialList::Tutorial_Facility);
  const int W = boot.Tutorial_Get(TutorialList::Tutorial_Working);
  const int P = boot.Tutorial_Get(TutorialList::Tutorial_Promote);
  const int RI = boot.Tutorial_Get(TutorialList::Tutorial_Rest_Instant);
  const int R = boot.Tutorial_Get(TutorialList::Tutorial_Rest);
  if (F == 0 && W == 0) {
    // The sound is optional; the chapter opens without a SoundManager too.
    if (auto* s = SoundManager::instance(w)) s->SFX_Sound(1);
    Show_Tutorial(w, 100);
  } else if (F == 1 && W == 0) {
    if (P == 0)
      Show_Tutorial(w, 110);
    else if (P == 1) {
      // The promote chapter is done but no guest has been worked on yet, so the tutorial guest is
      // spawned again instead of replaying a dialogue.
      if (auto* gm = GameManager::instance(w)) gm->Spawn_Guest_Tutorial();
    }
  } else if (W == 1 && RI == 0) {
    if (R == 0)
      Show_Tutorial(w, 160);
    else if (R == 1)
      Show_Tutorial(w, 170);
  } else {
    // Chapters 140 and 170 done, 150 not: the closing chapter counts as done now, as its own end
    // does, so that no later start plays this hand-over (and its day-one reset) again.
    Json_Tutorial::Complete_Tutorial_Complete(w);
    // The mark above is set first and does not depend on a GuideQuestManager being there.
    if (auto* g = GuideQuestManager::instance(w)) g->Tutorial_OpenGuide();
  }
}

}  // namespace pawspa
