/*
 * Runs three quest lines one after another: guide, Luna, Aily. Each Check_Remain method looks for
 * the line's first unclaimed row and shows its button, or passes on to the next line once none is
 * left and that line's chapter allows it. Each fixed step then refreshes the icon and glow of one
 * visible button from the row stored by that search. The Tutorial_Open methods animate a button in
 * and continue with the matching follow-up step.
 */
#include "game/progression/guide_quest_manager.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/quest_line_checks.h"
#include "game/progression/tutorial_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/sdk_manager.h"

namespace pawspa {

namespace {

void set_shown(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// Tests the whole hierarchy, so a button under an inactive parent counts as not visible.
bool visible(const engine::GameObject* o) { return o && o->active_in_hierarchy(); }

// Stores the first unclaimed row of `list` (else a blank row) in `cur`; true when one was found.
template <class Row>
bool first_unclaimed(const std::vector<Row>* list, std::int32_t Row::*claimed, Row& cur) {
  // Cleared first, so a finished line or a null list leaves a blank row instead of the previous
  // quest.
  cur = Row{};
  if (!list) return false;
  for (const Row& r : *list) {
    if (r.*claimed == 0) {
      cur = r;
      return true;
    }
  }
  return false;
}

bool initialised(engine::World& w) {
  auto* gm = GameManager::instance(w);
  return gm && gm->isGameInitialize;
}

// The button's image and glow follow the current quest's test; an id out of range changes nothing.
template <class Row>
void look(engine::World& w, QuestLineKind line, const Row& cur, engine::GameObject* button, engine::GameObject* light,
          const std::array<std::string, 2>& icons) {
  // Three outcomes: no value keeps the present image and glow, false picks icon 0 and hides the
  // glow, true picks icon 1 and shows it.
  const auto done = hud_done(w, line, view_of(cur));
  if (!done) return;
  if (auto* image = button ? button->get_component<engine::Image>() : nullptr) image->set_sprite(icons[*done ? 1 : 0]);
  set_shown(light, *done);
}

void open_popup(engine::World& w, const char* name) {
  if (!initialised(w)) return;
  // Played before the popup is looked up, so a press sounds even when no popup has that name.
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(GuideQuestManager::kButtonSound);
  if (!engine::popups(w).exists(name)) {
    w.log().warning(std::string("GuideQuestManager: no popup ") + name);
    return;
  }
  engine::popups(w).show(name);
}

}  // namespace

// Searches again on each call and returns a reference to cur_Guide, so a later call or
// Check_RemainGuide can change the row a caller still holds.
const Data_GuideQuest& GuideQuestManager::GetCurrent_GuideQuest() {
  // A world without saved tables keeps the row it was given.
  if (auto* t = quest_tables(world())) first_unclaimed(&t->guide_quest.List_GuideQuest, &Data_GuideQuest::Guide_Clear_Check, cur_Guide);
  return cur_Guide;
}

const Data_LunaQuest& GuideQuestManager::GetCurrent_LunaQuest() {
  // A world without saved tables keeps the row it was given.
  if (auto* t = quest_tables(world())) first_unclaimed(&t->luna_quest.List_LunaQuest, &Data_LunaQuest::Luna_Clear_Check, cur_Luna);
  return cur_Luna;
}

const Data_AilyQuest& GuideQuestManager::GetCurrent_AilyQuest() {
  // A world without saved tables keeps the row it was given.
  if (auto* t = quest_tables(world())) first_unclaimed(&t->aily_quest.List_AilyQuest, &Data_AilyQuest::Aily_Clear_Check, cur_Aily);
  return cur_Aily;
}

void GuideQuestManager::Check_RemainGuide() {
  engine::World& w = world();
  set_shown(UI_Guide, false);
  set_shown(UI_Guide_ClearLight, false);
  auto* t = saved_tables_of(w);
  // The line is finished when no unclaimed row is left, whatever shows the button's parents.
  if (first_unclaimed(t ? &t->guide_quest.List_GuideQuest : nullptr, &Data_GuideQuest::Guide_Clear_Check, cur_Guide)) {
    set_shown(UI_Guide, true);
    return;
  }
  // Chapter 1 moves on to the Luna line and 0 may start its tutorial; other values do nothing.
  const int luna_chapter = boot_layer(w).Tutorial_Get(TutorialList::Tutorial_LunaQuest);
  if (luna_chapter == 1) {
    Check_RemainLuna();
  } else if (luna_chapter == 0) {
    auto& boot = boot_layer(w);
    // Tutorial 250 needs both a D_Day of at least 2 and a GetAttendance of 1; on D_Day 1 nothing
    // happens.
    if (boot.UserData_D_Day() >= 2 && boot.UserData_GetAttendance() == 1)
      if (auto* tm = TutorialManager::instance(w)) tm->Show_Tutorial(250);
  }
}

void GuideQuestManager::Check_RemainLuna() {
  engine::World& w = world();
  set_shown(UI_Luna, false);
  set_shown(UI_Luna_ClearLight, false);
  // Opens the gate in Check_Complete_Luna. It is set before the search, so it holds for a finished
  // line as well.
  isLunaActive = true;
  auto* t = quest_tables(w);
  if (first_unclaimed(t ? &t->luna_quest.List_LunaQuest : nullptr, &Data_LunaQuest::Luna_Clear_Check, cur_Luna)) {
    set_shown(UI_Luna, true);
    return;
  }
  // Guards the fixed index 9 below: with nine rows the method warns and stops here.
  if (!t || t->luna_quest.List_LunaQuest.size() < 10) {
    w.log().warning("GuideQuestManager: the Luna line has no tenth row; the Aily line stays closed");
    return;
  }
  // The search has already ruled out 0 in each row; this also asks that the tenth row holds
  // exactly 1.
  if (t->luna_quest.List_LunaQuest[9].Luna_Clear_Check != 1) return;
  const int aily_chapter = boot_layer(w).Tutorial_Get(TutorialList::Tutorial_AilyQuest);
  if (aily_chapter == 1) {
    Check_RemainAily();
  } else if (aily_chapter == 0 && boot_layer(w).UserData_Hair_Open() == 1) {
    if (auto* tm = TutorialManager::instance(w)) tm->Show_Tutorial(270);
  }
}

// The last line of the chain: when no row is left, its button stays hidden and nothing follows.
void GuideQuestManager::Check_RemainAily() {
  set_shown(UI_Aily, false);
  set_shown(UI_Aily_ClearLight, false);
  isAilyActive = true;
  auto* t = quest_tables(world());
  if (first_unclaimed(t ? &t->aily_quest.List_AilyQuest : nullptr, &Data_AilyQuest::Aily_Clear_Check, cur_Aily))
    set_shown(UI_Aily, true);
}

void GuideQuestManager::fixed_update(double) {
  if (!initialised(world())) return;
  // Only the first visible button is refreshed in a step, with guide before Luna before Aily.
  if (visible(UI_Guide)) Check_Complete();
  else if (visible(UI_Luna)) Check_Complete_Luna();
  else if (visible(UI_Aily)) Check_Complete_Aily();
}

void GuideQuestManager::Check_Complete() {
  look(world(), QuestLineKind::guide, cur_Guide, UI_Guide, UI_Guide_ClearLight, UI_Guide_Icons);
}

void GuideQuestManager::Check_Complete_Luna() {
  // The pop-in shows the button before Check_RemainLuna has set this flag on a first opening, so
  // the look stays untouched until the animation ends.
  if (!isLunaActive) return;
  look(world(), QuestLineKind::luna, cur_Luna, UI_Luna, UI_Luna_ClearLight, UI_Luna_Icons);
}

void GuideQuestManager::Check_Complete_Aily() {
  if (!isAilyActive) return;
  look(world(), QuestLineKind::aily, cur_Aily, UI_Aily, UI_Aily_ClearLight, UI_Aily_Icons);
}

void GuideQuestManager::Open_GuideQuest() {
  engine::World& w = world();
  // open_popup has the same test, but its early return would not keep the ad call below from
  // running.
  if (!initialised(w)) return;
  open_popup(w, "UI-Popup_GuideQuest");
  if (auto* sdk = SdkManager::instance(w)) sdk->ShowAd(SdkManager::VideoType::IntersAd, [] {}, "", kGuideIntersAd);
}

void GuideQuestManager::Open_LunaQuest() { open_popup(world(), "UI-Popup_LunaQuest"); }
void GuideQuestManager::Open_AilyQuest() { open_popup(world(), "UI-Popup_AilyQuest"); }

// Grows the button from nothing to double size in 1.1 s, holds it until 1.75 s, then moves and
// shrinks it into place by 2.5 s (1.75 + 0.75). Only then does `then` run.
void GuideQuestManager::pop_in(engine::GameObject* button, void (GuideQuestManager::*then)()) {
  // Without a button there is no animation to wait for, so the follow-up runs at once and the
  // tutorial can go on.
  if (!button) {
    (this->*then)();
    return;
  }
  button->set_active(true);
  auto* press = button->get_component<engine::Button>();
  // Blocks presses during the animation; the last tween's completion allows them again.
  if (press) press->interactable = false;
  // Tweens left from an earlier run would work against the scale and position set next.
  engine::kill_tweens(*button);
  button->transform().local_scale = {0, 0, 1};
  button->transform().local_position = {275, -355, 0};
  engine::scale(*button, {2, 2, 0}, 1.1).set_ease(engine::Ease::in_quint);
  engine::move_local(*button, {0, 0, 0}, 0.75).set_delay(1.75).set_ease(engine::Ease::linear);
  // Ends together with the move above, so this one completion is enough to mark the end of both.
  engine::scale(*button, {0.9, 0.9, 0}, 0.75).set_delay(1.75).set_ease(engine::Ease::linear).on_complete([this, button, then] {
    if (auto* b = button->get_component<engine::Button>()) b->interactable = true;
    (this->*then)();
  });
}

// The guide line reports to GameManager when its button has landed, whereas Luna and Aily run
// their own Check_Remain method.
void GuideQuestManager::after_guide_pop_in() {
  if (auto* gm = GameManager::instance(world())) gm->Complete_OpenGuide();
}

void GuideQuestManager::Tutorial_OpenGuide() { pop_in(UI_Guide, &GuideQuestManager::after_guide_pop_in); }
// The check at the end hides the button and shows it again only if an unclaimed Luna row exists.
void GuideQuestManager::Tutorial_OpenLuna() { pop_in(UI_Luna, &GuideQuestManager::Check_RemainLuna); }
void GuideQuestManager::Tutorial_OpenAily() { pop_in(UI_Aily, &GuideQuestManager::Check_RemainAily); }

}  // namespace pawspa
