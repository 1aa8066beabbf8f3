/*
 * Fills the skill grid row by row and keeps each row in step with the saved skill table. A row
 * stores only its list position and looks its record up anew for each check. Create_Skill gives a
 * row its id and runs Check_Skill, which may open the skill and save the table before the icon is
 * coloured. A tap leads to the detail window, which calls back into Check_Skill or
 * Refresh_Massage_Skill after a change. List_Massage_Skills must keep the order of the skill
 * table, because the detail window finds a row by its skill's position.
 */
#include "game/rooms/skills/ui_popup_massage_skill.h"

#include <cstdio>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sdk_requests.h"
#include "game/core/sound_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/skills/calcuration_massage_skill.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/skills/ui_popup_massage_skill_info.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

constexpr engine::Color kGrey{0.5, 0.5, 0.5, 1};

void show(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

// --- A row ----------------------------------------------------------------------------------

void UI_Massage_Skill::awake() {
  if (button) button->on_click.add([this] { Open_Skill_Info(); });
}

// Gives null for a missing table or an id outside the list, which the callers test. The pointer
// leads into the saved table, so a write through it changes the record that the next save stores.
Data_Skill_Massage* UI_Massage_Skill::row() const {
  auto* t = saved_tables_of(world());
  if (!t || id < 0 || static_cast<std::size_t>(id) >= t->skill_massage.List_Skill_Massage.size()) return nullptr;
  return &t->skill_massage.List_Skill_Massage[static_cast<std::size_t>(id)];
}

void UI_Massage_Skill::set_button(bool on) {
  if (button) button->interactable = on;
}

void UI_Massage_Skill::Check_Skill() {
  engine::World& w = world();
  const Data_Skill_Massage* r = row();
  if (!r) return;
  auto* room = MassageManager::instance(w);
  if (skill_icon && room && static_cast<std::size_t>(id) < room->Sprite_Massage_Skill.size()) {
    skill_icon->sprite_set = room->Sprite_Massage_Skill[static_cast<std::size_t>(id)].sprite_set;
    skill_icon->set_sprite(room->Sprite_Massage_Skill[static_cast<std::size_t>(id)].sprite);
  }
  if (skill_name) {
    if (auto* texts = Json_TextData::instance(w)) skill_name->set_text(texts->GetTextData(r->Skill_Massage_name));
  }
  // Honor goes first: it may set the open flag that Check_Get reads to choose the icon colour.
  Check_Honor();
  Check_Get();
}

void UI_Massage_Skill::Check_Honor() {
  engine::World& w = world();
  Data_Skill_Massage* r = row();
  auto* res = ResourcesManager::instance(w);
  if (!r || !res) return;
  const double honor = res->Value_Honor;
  // Reaching the requirement exactly is enough. This branch runs once per skill, because it sets
  // the open flag, and it saves at once so that the opening is kept.
  if (honor >= r->Skill_massage_honor && r->Skill_massage_open == 0) {
    set_button(true);
    show(Skill_Lock, false);
    r->Skill_massage_open = 1;
    r->Skill_massage_notice = 1;
    if (auto* t = saved_tables_of(w)) t->skill_massage.Save_Json_Skill_Massage();
    show(Skill_Notice, true);
  } else if (r->Skill_massage_open == 0) {
    set_button(false);
    show(Skill_Lock, true);
    show(Skill_Notice, false);
  } else if (r->Skill_massage_open == 1) {
    // Honor is not compared again here, so an opened skill stays open if honor later falls. The
    // notice remains until the skill is learned.
    set_button(true);
    show(Skill_Lock, false);
    show(Skill_Notice, r->Skill_massage_get == 0);
  }
}

void UI_Massage_Skill::Check_Get() {
  const Data_Skill_Massage* r = row();
  if (!r) return;
  // Grey covers both locked skills and open ones not yet learned; only a learned skill gets full
  // colour and the upgrade check.
  if (r->Skill_massage_open == 0 || (r->Skill_massage_open == 1 && r->Skill_massage_get == 0)) {
    if (skill_icon) skill_icon->color = kGrey;
  } else if (r->Skill_massage_open == 1 && r->Skill_massage_get == 1) {
    if (skill_icon) skill_icon->color = engine::Color::white();
    Check_UpgradeAble();
  }
}

void UI_Massage_Skill::Check_UpgradeAble() {
  using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;
  const Data_Skill_Massage* r = row();
  if (!r) return;
  // Skill 1000 at level 2 needs 20 * 2 + 10 + 0 = 50 experience: 49 gives 0.98 and hides the mark,
  // 50 gives 1.0 and shows it.
  const float ratio = static_cast<float>(r->Skill_massage_exp) /
                      static_cast<float>(CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(r->index, r->Skill_massage_lv));
  show(Skill_Upgradeable, ratio >= 1.0f);
}

// An open skill shows its details, a locked one a message with the honor it needs. If the detail
// window cannot be shown, the method ends before the tutorial step and the interstitial request.
void UI_Massage_Skill::Open_Skill_Info() {
  engine::World& w = world();
  const Data_Skill_Massage* r = row();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kTapSound);
  if (!r) return;
  if (r->Skill_massage_open == 1) {
    auto& popups = engine::popups(w);
    engine::Popup* p = popups.exists(kInfoPopup) ? popups.show(kInfoPopup) : nullptr;
    auto* info = p ? p->window<UI_Popup_Massage_Skill_Info>() : nullptr;
    if (!info) return;
    // The window learns which skill to show only here, so this comes before the tutorial moves on.
    info->Open_Skill_Info(id);
    if (auto* board = UI_Popup_Massage_Skill::instance(w)) board->UnActive_GuideQuest();
    if (boot_layer(w).Tutorial_Get(TutorialList::Tutorial_LearnSkill) == 0) {
      if (auto* tm = TutorialManager::instance(w)) tm->Tutorial_Skill_Step3();
    }
  } else if (r->Skill_massage_open == 0) {
    if (auto* gm = GameManager::instance(w)) gm->Send_System_Message_Honor(r->Skill_massage_honor);
  }
  sdk_interstitial(w, kInterstitial);
}

// --- The window -----------------------------------------------------------------------------

void UI_Popup_Massage_Skill::on_awake() {
  // The template serves only as a source for clones; each clone is activated once it is filled in.
  show(Skill_Template, false);
  show(GuideArrow, false);
  if (auto* b = Btn_Close ? Btn_Close->get_component<engine::Button>() : nullptr) {
    b->on_click.add([this] {
      if (auto* s = SoundManager::instance(world())) s->SFX_Sound(UI_Massage_Skill::kTapSound);
      engine::popups(world()).hide(UI_Popup_Massage_Skill_Open::kPopup);
    });
  }
}

void UI_Popup_Massage_Skill::Open_Massage_Skill() { start_routine(Create_Skill(), "Create_Skill"); }

engine::Routine UI_Popup_Massage_Skill::Create_Skill() {
  // Emptied first so that positions in the list match positions in the skill table again.
  List_Massage_Skills.clear();
  auto* t = saved_tables_of(world());
  if (!t || !Skill_Template || !panel_skill) co_return;
  // Row i is due (i + 1) x 0.01 s after the opening; a frame longer than that makes every row
  // that is due, so forty rows take 0.4 s at any frame rate.
  const double opened = world().clock().time();
  for (std::size_t i = 0; i < t->skill_massage.List_Skill_Massage.size(); ++i) {
    const double due = opened + static_cast<double>(i + 1) * kRowSeconds;
    // The small tolerance keeps a rounding error in the clock from causing one more wait for a row
    // that is already due.
    if (world().clock().time() < due - 1e-9) co_await engine::wait_seconds(due - world().clock().time());
    engine::GameObject& o = engine::designs(world()).clone(*Skill_Template, panel_skill);
    char name[16];
    std::snprintf(name, sizeof name, "Skill_%02zu", i);
    o.set_name(name);
    o.transform().local_scale = {1, 1, 1};
    const double column = static_cast<double>(i % 3) - 1;
    const double line = static_cast<double>(i / 3);
    o.transform().local_position = {column * kColumnStep, kFirstRowY - line * kRowStep, 0};
    if (auto* r = o.get_component<UI_Massage_Skill>()) {
      // The id must be set before Check_Skill, which finds the record through it.
      r->id = static_cast<int>(i);
      r->Check_Skill();
    }
    o.set_active(true);
    List_Massage_Skills.push_back(&o);
  }
}

// Updates only the upgrade marks. Rows not built yet are not in the list, and they get their own
// check when they are made.
void UI_Popup_Massage_Skill::Refresh_Massage_Skill() {
  for (auto* o : List_Massage_Skills)
    if (auto* r = o ? o->get_component<UI_Massage_Skill>() : nullptr) r->Check_UpgradeAble();
}

void UI_Popup_Massage_Skill::Enable_Scroll_Skill(bool enable) {
  if (Scroll_Skill) Scroll_Skill->scroll_enabled = enable;
}

// Moves the arrow to a new target from any earlier state. The old tween is ended before the
// position is set, as it would otherwise go on moving the arrow. Scrolling is turned off so that
// the grid keeps still while the arrow points.
void UI_Popup_Massage_Skill::guide_arrow(double x, double y, double end_y) {
  if (!GuideArrow) return;
  GuideArrow->set_active(true);
  engine::TweenManager::of(world()).kill(GuideArrow);
  GuideArrow->transform().local_position = {x, y, 0};
  engine::move_local_y(*GuideArrow, end_y, kArrowSeconds)
      .set_ease(engine::Ease::linear)
      .set_loops(engine::kEndless, engine::LoopType::yoyo);
  Enable_Scroll_Skill(false);
}

// The three targets share a downward travel of 30 units. The last one starts at 185, which is 175
// below the others, the same distance as one kRowStep.
void UI_Popup_Massage_Skill::GuideQuest_HappinessOil() { guide_arrow(0, 360, 330); }
void UI_Popup_Massage_Skill::GuideQuest_BabyOil() { guide_arrow(165, 360, 330); }
void UI_Popup_Massage_Skill::GuideQuest_Stone() { guide_arrow(-165, 185, 155); }

void UI_Popup_Massage_Skill::UnActive_GuideQuest() {
  if (!GuideArrow) return;
  engine::TweenManager::of(world()).kill(GuideArrow);
  GuideArrow->set_active(false);
}

}  // namespace pawspa
