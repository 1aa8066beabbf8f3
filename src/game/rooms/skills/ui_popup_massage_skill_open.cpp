/*
 * Two independent jobs meet here: keeping the board's two badges current and turning a press into
 * an opened window. The press is tracked through GameManager's shared Select_Guest rather than a
 * flag of its own: pointer down selects this object, and exit or a completed release unselects it.
 * A release goes on to open_window(), which takes one path once isGameInitialize is set and
 * another before that.
 */
#include "game/rooms/skills/ui_popup_massage_skill_open.h"

#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/skills/ui_popup_massage_skill.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

bool UI_Popup_Massage_Skill_Open::Check_Learnable_Skill() {
  engine::World& w = world();
  auto* t = saved_tables_of(w);
  auto* res = ResourcesManager::instance(w);
  if (!t || !res) return false;
  // The honor bound is inclusive: with a requirement of 50, a balance of 50 counts and 49 does
  // not. One match is enough, and an empty table gives false.
  for (const auto& r : t->skill_massage.List_Skill_Massage)
    if (res->Value_Honor >= r.Skill_massage_honor && r.Skill_massage_get == 0) return true;
  return false;
}

void UI_Popup_Massage_Skill_Open::Check_Open_Skill() {
  const bool learnable = Check_Learnable_Skill();
  if (skill_notice) skill_notice->set_active(learnable);
}

void UI_Popup_Massage_Skill_Open::fixed_update(double) {
  auto* gm = GameManager::instance(world());
  // Until play has started the badge keeps whatever state it had.
  if (!gm || !gm->isGameInitialize || !skill_upgrade) return;
  auto* t = saved_tables_of(world());
  if (t) skill_upgrade->set_active(t->skill_massage.Check_Upgradeable_MassageSkill());
}

void UI_Popup_Massage_Skill_Open::on_pointer_down(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  if (gm && gm->Select_Guest != &object()) gm->Select_Scale(object());
}

void UI_Popup_Massage_Skill_Open::on_pointer_exit(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  if (gm && gm->Select_Guest == &object()) gm->UnSelect_Scale(object());
}

void UI_Popup_Massage_Skill_Open::on_pointer_up(const engine::PointerEvent&) {
  auto* gm = GameManager::instance(world());
  // A release counts only while this object is still the selected one. If open_window() then
  // returns false, the selection stays, and a later pointer exit can release it.
  if (!gm || gm->Select_Guest != &object()) return;
  if (open_window()) gm->UnSelect_Scale(object());
}

// Relies on the caller having checked that GameManager exists. True means the tap is dealt with,
// even when nothing opened.
bool UI_Popup_Massage_Skill_Open::open_window() {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  auto* sound = SoundManager::instance(w);
  auto& popups = engine::popups(w);
  if (gm->isGameInitialize) {
    // A blocked tap returns true so that the caller still undoes the press scaling.
    if (any_popup_visible(w) || gm->isStory || gm->isTutorial) return true;
    if (sound) sound->SFX_Sound(kOpenSound);
    engine::Popup* p = popups.exists(kPopup) ? popups.show(kPopup) : nullptr;
    auto* board = p ? p->window<UI_Popup_Massage_Skill>() : nullptr;
    if (!board) return false;
    board->Open_Massage_Skill();
    board->Enable_Scroll_Skill(true);
    if (auto* guide = GuideQuestManager::instance(w); guide && guide->isGuide) {
      // The board must already be open and filled here; other quest indexes open it without a
      // special step.
      switch (guide->GetCurrent_GuideQuest().index) {
        case 107: board->GuideQuest_Stone(); break;
        case 103: board->GuideQuest_BabyOil(); break;
        case 100: board->GuideQuest_HappinessOil(); break;
        default: break;
      }
      if (guide->GuideArrow_Massage_Skill) guide->GuideArrow_Massage_Skill->set_active(false);
    }
    return true;
  }
  auto* tm = TutorialManager::instance(w);
  if (!tm || !tm->Tutorial_MassageSkill) return true;
  if (sound) sound->SFX_Sound(kOpenSound);
  engine::Popup* p = popups.exists(kPopup) ? popups.show(kPopup) : nullptr;
  auto* board = p ? p->window<UI_Popup_Massage_Skill>() : nullptr;
  if (!board) return false;
  board->Open_Massage_Skill();
  board->Enable_Scroll_Skill(false);
  // Step 2 runs only while the chapter's stored value is 0, so opening the window after that value
  // has changed does not start it again.
  if (boot_layer(w).Tutorial_Get(TutorialList::Tutorial_LearnSkill) == 0) tm->Tutorial_Skill_Step2();
  return true;
}

}  // namespace pawspa
