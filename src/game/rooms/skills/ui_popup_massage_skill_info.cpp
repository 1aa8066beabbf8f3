/*
 * Shows one massage skill in detail and carries out learning and upgrading it. Open_Skill_Info
 * sets Id and fills the fields; the buttons then act on the record at that Id. Buying with apples
 * and the completed ad both end in learned(), which marks the skill, saves, and passes the news on
 * to the board, tutorial, guests, reports and achievements. Value_Price, stored while an unlearned
 * skill is displayed, is also what Check_AD measures the player's apples against.
 */
#include "game/rooms/skills/ui_popup_massage_skill_info.h"

#include "engine/text/text_format.h"
#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sdk_requests.h"
#include "game/core/sound_manager.h"
#include "game/core/tmp_icon.h"
#include "game/hud/ui_manager.h"
#include "game/core/game_events.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/skills/calcuration_massage_skill.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/skills/ui_popup_massage_skill.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;

void show(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void show(engine::Label* l, bool on) {
  if (l) l->object().set_active(on);
}

void set(engine::Label* l, const std::string& text) {
  if (l) l->set_text(text);
}

// Without the text table the key itself is returned, so the label still shows something.
std::string text(engine::World& w, const std::string& key) {
  auto* t = Json_TextData::instance(w);
  return t ? t->GetTextData(key) : key;
}

void on_click(engine::GameObject* o, std::function<void()> fn) {
  if (auto* b = o ? o->get_component<engine::Button>() : nullptr) b->on_click.add(std::move(fn));
}

// The reports of learning a skill, by its index.
int learn_report(int index) {
  switch (index) {
    case 1020: return 9;
    case 1019: return 5;
    case 1003: return 1;
    // Stands for no report; learned() sends one only for values of 0 or more.
    default: return -1;
  }
}

}  // namespace

void UI_Popup_Massage_Skill_Info::on_awake() {
  sdk_native(world(), kNativeAd);
  // The ad offer starts hidden; Check_AD decides whether it appears later.
  show(AD_Object, false);
  on_click(Btn_Learn, [this] { Buy_Skill(); });
  on_click(Upgrade_Btn, [this] { Upgrade_Skill(); });
  on_click(Btn_AD, [this] { View_Ad(); });
  on_click(Btn_Close, [this] {
    if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kClickSound);
    engine::popups(world()).hide(kPopup);
  });
}

void UI_Popup_Massage_Skill_Info::on_destroy() {
  // Only the window registered as the instance hides the native ad, so destroying another copy
  // leaves it alone.
  if (is_instance()) sdk_hide_native(world(), kHideNativeAd);
}

// Looks the record up at each call. Null means that there is no table or that Id is outside the
// list.
Data_Skill_Massage* UI_Popup_Massage_Skill_Info::row() const {
  auto* t = saved_tables_of(world());
  if (!t || Id < 0 || static_cast<std::size_t>(Id) >= t->skill_massage.List_Skill_Massage.size()) return nullptr;
  return &t->skill_massage.List_Skill_Massage[static_cast<std::size_t>(Id)];
}

void UI_Popup_Massage_Skill_Info::Open_Skill_Info(int id) {
  engine::World& w = world();
  auto* t = saved_tables_of(w);
  // Checked before Id changes, so a bad position leaves the window on its earlier skill.
  if (!t || id < 0 || static_cast<std::size_t>(id) >= t->skill_massage.List_Skill_Massage.size()) {
    w.log().warning("Open_Skill_Info: no skill at list position " + std::to_string(id) + "; nothing is shown");
    return;
  }
  Id = id;
  const Data_Skill_Massage& r = t->skill_massage.List_Skill_Massage[static_cast<std::size_t>(id)];
  if (auto* room = MassageManager::instance(w); room && Skill_Icon &&
                                                static_cast<std::size_t>(id) < room->Sprite_Massage_Skill.size()) {
    Skill_Icon->sprite_set = room->Sprite_Massage_Skill[static_cast<std::size_t>(id)].sprite_set;
    Skill_Icon->set_sprite(room->Sprite_Massage_Skill[static_cast<std::size_t>(id)].sprite);
  }
  set(Skill_Name, text(w, r.Skill_Massage_name));
  set(Skill_Content, text(w, r.Skill_Massage_content));
  // Built once, as the learned and the unlearned view both show it.
  const std::string time_text = text(w, r.Skill_Massage_field_03) + TMPIcon::GETICON_TIME() +
                                engine::format_fixed(r.Skill_massage_time, 0) + "s";
  // The word "null" in this field marks a skill without an extra line; its label is then hidden.
  const bool extra = r.Skill_Massage_field_06 != "null";
  if (r.Skill_massage_get == 1) {
    show(Field_Learned_Info, true);
    show(Field_Learning_Info, false);
    // Tip at the current level, with the next level's tip below for comparison. Skill 1000 at
    // level 1 gives 170 * 1 - 70 = 100, and level 2 gives 270.
    Learned_Field_01_Value = CalcurationMassageSkill::CalcurationMassageSkill_Tip(r.index, r.Skill_massage_lv);
    set(Learned_Field_01_Text,
        text(w, r.Skill_Massage_field_01) + TMPIcon::GETICON_APPLE() + std::to_string(Learned_Field_01_Value));
    Learned_Field_02_Value = CalcurationMassageSkill::CalcurationMassageSkill_Tip(r.index, r.Skill_massage_lv + 1);
    set(Learned_Field_02_Value_Text, "<sprite=0>" + std::to_string(Learned_Field_02_Value));
    Learned_Field_03_Value = r.Skill_massage_time;
    set(Learned_Field_03_Text, time_text);
    show(Learned_Field_04_Text, extra);
    if (extra) set(Learned_Field_04_Text, text(w, r.Skill_Massage_field_06));
    // Also the fill of the experience bar. Skill 1003 at level 1 with 11 experience gives 11 / 33,
    // a third of the bar. Of the two upgrade buttons, exactly one is shown, switching at 1.0.
    const float ratio = static_cast<float>(r.Skill_massage_exp) /
                        static_cast<float>(CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(r.index, r.Skill_massage_lv));
    if (Field_Price_Info_Exp) Field_Price_Info_Exp->set_fill_amount(ratio);
    show(Upgrade_Btn, ratio >= 1.0f);
    show(NonUpgrade_Btn, !(ratio >= 1.0f));
  } else if (r.Skill_massage_get == 0) {
    show(Field_Learning_Info, true);
    show(Field_Learned_Info, false);
    Learning_Field_01_Value = CalcurationMassageSkill::CalcurationMassageSkill_Tip(r.index, r.Skill_massage_lv);
    set(Learning_Field_01_Text,
        text(w, r.Skill_Massage_field_01) + TMPIcon::GETICON_APPLE() + std::to_string(Learning_Field_01_Value));
    Learning_Field_02_Value = r.Skill_massage_time;
    set(Learning_Field_02_Text, time_text);
    // Kept beyond this call: Buy_Skill passes it to the not-enough message and Check_AD works out
    // the shortfall from it.
    Value_Price = r.Skill_massage_buy;
    set(Field_Learning_Value, std::to_string(Value_Price));
    show(Learning_Field_03_Text, extra);
    if (extra) set(Learning_Field_03_Text, text(w, r.Skill_Massage_field_06));
  }
}

// Nothing is spent until the record and the resources are found and the apples suffice; having
// exactly the price is enough.
void UI_Popup_Massage_Skill_Info::Buy_Skill() {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kLearnSound);
  Data_Skill_Massage* r = row();
  auto* res = ResourcesManager::instance(w);
  if (!r || !res) return;
  if (res->Value_Apple < r->Skill_massage_buy) {
    if (auto* ui = UIManager::instance(w)) ui->UI_NotEnoughApple(Value_Price);
    return;
  }
  res->Update_Apple("-", r->Skill_massage_buy, 0);
  learned();
}

// The common end of both ways to learn a skill; paying is the caller's part and is done before.
// The learned flag is set and saved first because the redraws below read it from the record.
void UI_Popup_Massage_Skill_Info::learned() {
  engine::World& w = world();
  Data_Skill_Massage* r = row();
  auto* t = saved_tables_of(w);
  if (!r || !t) return;
  const int index = r->index;
  if (auto* gm = GameManager::instance(w)) gm->Send_System_Message(text(w, "Popup_Massage_Skill_Message_01"));
  r->Skill_massage_get = 1;
  t->skill_massage.Save_Json_Skill_Massage();
  auto* board = UI_Popup_Massage_Skill::instance(w);
  // The board makes its rows over time, so its list can still be shorter than this position.
  if (board && static_cast<std::size_t>(Id) < board->List_Massage_Skills.size()) {
    if (auto* entry = board->List_Massage_Skills[static_cast<std::size_t>(Id)]->get_component<UI_Massage_Skill>())
      entry->Check_Skill();
  }
  Open_Skill_Info(Id);
  // While the learning tutorial is unfinished, the board closes as well and the tutorial takes its
  // next step.
  if (boot_layer(w).Tutorial_Get(TutorialList::Tutorial_LearnSkill) == 0) {
    engine::popups(w).hide(kBoardPopup);
    if (auto* tm = TutorialManager::instance(w)) tm->Tutorial_Skill_Step4();
  }
  boot_layer(w).Check_Open_Guest();
  if (const int report = learn_report(index); report >= 0) Get_Report(w, report);
  Count_Achievement(w, kSkillLearned, 1);
  if (auto* skill_board = UI_Popup_Massage_Skill_Open::instance(w)) skill_board->Check_Open_Skill();
  // The window closes last, after the steps that work on it.
  engine::popups(w).hide(kPopup);
}

// Does not test the experience itself; it relies on Open_Skill_Info showing the upgrade button
// only at a ratio of 1.0 or more.
void UI_Popup_Massage_Skill_Info::Upgrade_Skill() {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kClickSound);
  Data_Skill_Massage* r = row();
  auto* t = saved_tables_of(w);
  if (!r || !t) return;
  if (auto* gm = GameManager::instance(w)) gm->Send_System_Message(text(w, "Popup_Massage_Skill_Message_02"));
  r->Skill_massage_lv += 1;
  // Experience beyond the requirement is not carried over: 40 points where 33 were needed still
  // become 0.
  r->Skill_massage_exp = 0;
  // Redrawn after both changes, so the tips are those of the new level and the bar is empty.
  Open_Skill_Info(Id);
  t->skill_massage.Save_Json_Skill_Massage();
  // With experience back at 0, the board's upgrade mark for this skill goes out.
  if (auto* board = UI_Popup_Massage_Skill::instance(w)) board->Refresh_Massage_Skill();
}

void UI_Popup_Massage_Skill_Info::View_Ad() {
  if (auto* ads = ADManager::instance(world())) ads->ViewAD(ADType::Learn_Skill_Massage, 0);
}

// The ad stands in for the missing part of the price: all the apples the player has are taken,
// whatever the amount. The record is checked first, so nothing is taken when no skill is selected.
void UI_Popup_Massage_Skill_Info::View_Ad_Complete() {
  auto* res = ResourcesManager::instance(world());
  if (!res || !row()) return;
  res->Update_Apple("-", res->Value_Apple, 0);
  learned();
}

// Range of shortfalls for which an ad is offered, rising with honor. The honor limits belong to
// the next band: 99 gives 3000 to 8000, while 100 gives 10000 to 50000.
UI_Popup_Massage_Skill_Info::Band UI_Popup_Massage_Skill_Info::AD_Band(double honor) {
  if (honor < 100) return {3000, 8000};
  if (honor < 500) return {10000, 50000};
  if (honor < 1000) return {35000, 100000};
  return {75000, 150000};
}

void UI_Popup_Massage_Skill_Info::Check_AD() {
  // Drops an offer still waiting from an earlier call, so its delay starts over.
  cancel_invoke();
  auto* res = ResourcesManager::instance(world());
  if (!res) return;
  // With a price of 20000, 5000 apples and 300 honor, the shortfall of 15000 lies within 10000 to
  // 50000 and the offer is scheduled. With 12000 apples it is 8000, too small for that band, and
  // the offer is hidden. Both ends of a band count as inside.
  const long long shortfall = static_cast<long long>(Value_Price) - res->Value_Apple;
  const Band b = AD_Band(res->Value_Honor);
  if (shortfall >= b.from && shortfall <= b.to) invoke("Active_AD", kAdOfferDelay, [this] { Active_AD(); });
  else show(AD_Object, false);
}

}  // namespace pawspa
