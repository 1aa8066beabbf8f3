/*
 * Shows one wig and lets the player learn it, craft it, raise its level or shorten its running
 * craft. Open_Wig_Detail stores the wig's id and picture number; the other methods look the table
 * row up again from that id, so changes made elsewhere show up at the next redraw. Learning and
 * upgrading change the row, save the table and then call Refresh. While the countdown object is
 * active, fixed_update writes the time left and brings the craft button back at zero. The ad
 * reward goes through CraftManager's remembered wig id, so it does not need this window.
 */
#include "game/rooms/hair/ui_salestand_wig_detail.h"

#include <cstdio>

#include "engine/text/text_format.h"
#include "engine/ui/popup.h"
#include "game/core/resources_manager.h"
#include "game/core/time_manager.h"
#include "game/core/tmp_icon.h"
#include "game/hud/ui_manager.h"
#include "game/core/game_events.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/hair/calcuration_wig.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/rooms/hair/ui_salestand.h"
#include "game/rooms/hair/ui_salestand_wig_craft.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

constexpr const char* kNextLevelIcon = "<sprite=0>";

// Whole hours (days included: a batch can take more than a day), minutes and seconds.
struct Clock {
  int h, m, s;
};
// Days are folded into the hours: one day and one hour give h = 25.
Clock split(float seconds) {
  return {TimeManager::GetDay(seconds) * 24 + TimeManager::GetHour(seconds), TimeManager::GetMinute(seconds),
          TimeManager::GetSecond(seconds)};
}

// Leaves long times in seconds: 90 becomes "90s", not "1m 30s".
std::string whole_seconds(double seconds) { return engine::format_fixed(seconds, 0) + "s"; }

}  // namespace

// Shows at most the two largest units, so seconds vanish once there are hours: 1 h 5 min 30 s
// reads "1h 5m". The space belongs to the first unit and stays when the second is zero.
std::string wig_countdown_text(float seconds) {
  const Clock c = split(seconds);
  if (c.h > 0) return std::to_string(c.h) + "h " + (c.m > 0 ? std::to_string(c.m) + "m" : std::string());
  if (c.m <= 0) return std::to_string(c.s) + "s";
  return std::to_string(c.m) + "m " + (c.s > 0 ? std::to_string(c.s) + "s" : std::string());
}

// Same units as the countdown, but the space comes with the second unit, so a full hour reads "1h"
// with nothing after it.
std::string wig_batch_time_text(float seconds) {
  const Clock c = split(seconds);
  if (c.h > 0) return std::to_string(c.h) + "h" + (c.m > 0 ? " " + std::to_string(c.m) + "m" : std::string());
  if (c.m <= 0) return std::to_string(c.s) + "s";
  return std::to_string(c.m) + "m" + (c.s > 0 ? " " + std::to_string(c.s) + "s" : std::string());
}

// The singleton can still be registered while its object is being destroyed; such a window counts
// as closed.
UI_Salestand_Wig_Detail* UI_Salestand_Wig_Detail::open_window(engine::World& w) {
  auto* d = instance(w);
  return d && !d->object().destroyed() ? d : nullptr;
}

void UI_Salestand_Wig_Detail::on_awake() {
  staff_ui::set_active(GuideArrow, false);
  staff_ui::on_click(Btn_Learn, [this] { Button_Learing(); });
  staff_ui::on_click(Craft_Btn, [this] { Button_Craft(); });
  staff_ui::on_click(Decrease_Btn, [this] { DecreaseTime(); });
  // The upgrade button has no field of its own; its object is reached through the image whose
  // picture PriceUpgrade's condition changes.
  if (Upgrade_Btn_Image) staff_ui::on_click(&Upgrade_Btn_Image->object(), [this] { PriceUpgrade(); });
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(world(), kTapSound);
    engine::popups(world()).hide(kPopup);
  });
}

Data_Wig* UI_Salestand_Wig_Detail::data_wig() const {
  auto* t = staff_ui::tables(world());
  return t && wig_index != 0 ? t->hair_wig.wig(wig_index) : nullptr;
}

// Takes the id for table lookups and num for the picture and the text keys. The id must be stored
// before Show_Data, which finds its row through it. A num outside the stand's picture list leaves
// the icon unchanged.
void UI_Salestand_Wig_Detail::Open_Wig_Detail(const Data_Wig& data, int num) {
  wig_index = data.index;
  wig_num = num;
  if (auto* stand = UI_Salestand::instance(world()); stand && Wig_Icon && num >= 0 &&
                                                     static_cast<std::size_t>(num) < stand->Sprite_Wig.size())
    Wig_Icon->set_sprite(stand->Sprite_Wig[static_cast<std::size_t>(num)]);
  Show_Data();
  // Switches on the field that fits the wig's state; Refresh, which can run after that state has
  // changed, sets both fields.
  if (data.Hair_Wig_Get == 1) {
    staff_ui::set_active(Field_Learnend, true);
    Show_Data_Learnend();
  } else {
    staff_ui::set_active(Field_Learning, true);
  }
}

// Text keys count from 1 with two digits: wig_num 0 gives "Wig_01" and "Wig_01_Content". The
// buffer fits the four fixed characters, the longest int and the terminator.
void UI_Salestand_Wig_Detail::GetName() {
  char key[16];
  std::snprintf(key, sizeof key, "Wig_%02d", wig_num + 1);
  staff_ui::set_text(Wig_Name, staff_ui::text(world(), key));
  staff_ui::set_text(Wig_Content, staff_ui::text(world(), std::string(key) + "_Content"));
}

void UI_Salestand_Wig_Detail::Show_Data() {
  engine::World& w = world();
  const Data_Wig* wig = data_wig();
  if (!wig) return;
  const int id = wig->index;
  // An unlearned wig has level 0 and is shown with the values of level 1, the level that learning
  // gives it.
  const int lv = wig->Hair_Wig_Lv == 0 ? 1 : wig->Hair_Wig_Lv;
  GetName();
  // The batch size of 1 makes time, wool and price those of a single wig.
  Text_Field_01_Value = CalcurationCraftWig::CalcurationCraftWigTime(id, lv, 1);
  staff_ui::set_text(Text_Field_01, staff_ui::text(w, wig->Hair_Wig_field_01) + TMPIcon::GETICON_TIME() +
                                        whole_seconds(Text_Field_01_Value));
  Text_Field_02_Value = CalcurationCraftWig::CalcurationCraftWigMaterial(id, lv, 1);
  staff_ui::set_text(Text_Field_02, staff_ui::text(w, wig->Hair_Wig_field_02) + TMPIcon::GETICON_WOOL() +
                                        std::to_string(Text_Field_02_Value));
  Text_Field_03_Value = CalcurationCraftWig::CalcurationCraftWigPrice(id, lv, 1);
  staff_ui::set_text(Text_Field_03, staff_ui::text(w, wig->Hair_Wig_field_03) + TMPIcon::GETICON_APPLE() +
                                        std::to_string(Text_Field_03_Value));
  Text_Field_04_Value = CalcurationWig::CalcurationWigSellPrice(id, lv);
  staff_ui::set_text(Text_Field_04, staff_ui::text(w, wig->Hair_Wig_field_04) + TMPIcon::GETICON_APPLE() +
                                        std::to_string(Text_Field_04_Value));
  staff_ui::set_text(Leanring_Price, std::to_string(wig->Hair_Wig_Buy));
}

// Fills the learned half of the window. Show_Data must have run for the current-level values,
// since this one writes the values of the next level beside them: a wig at level 3 gets those of
// level 4.
void UI_Salestand_Wig_Detail::Show_Data_Learnend() {
  const Data_Wig* wig = data_wig();
  if (!wig) return;
  const int id = wig->index;
  const int next = wig->Hair_Wig_Lv + 1;
  GetName();
  staff_ui::set_text(Learnend_Item_Count, std::to_string(wig->Hair_Wig_Value));
  Learned_Field_01_Value = CalcurationCraftWig::CalcurationCraftWigTime(id, next, 1);
  staff_ui::set_text(Learned_Field_01_Value_Text, kNextLevelIcon + whole_seconds(Learned_Field_01_Value));
  Learned_Field_02_Value = CalcurationCraftWig::CalcurationCraftWigMaterial(id, next, 1);
  staff_ui::set_text(Learned_Field_02_Value_Text, kNextLevelIcon + engine::format_fixed(Learned_Field_02_Value, 0));
  Learned_Field_03_Value = CalcurationCraftWig::CalcurationCraftWigPrice(id, next, 1);
  staff_ui::set_text(Learned_Field_03_Value_Text, kNextLevelIcon + std::to_string(Learned_Field_03_Value));
  Learned_Field_04_Value = CalcurationWig::CalcurationWigSellPrice(id, next);
  staff_ui::set_text(Learned_Field_04_Value_Text, kNextLevelIcon + std::to_string(Learned_Field_04_Value));
  // Full experience depends on the current level, not on the next one whose values are shown
  // above.
  const int full = CalcurationWig::CalcurationWigMaxExp(id, wig->Hair_Wig_Lv);
  if (Upgrade_Exp) Upgrade_Exp->set_fill_amount(static_cast<float>(wig->Hair_Wig_Exp) / static_cast<float>(full));
  // Picture 1 appears from exactly full experience on, the same limit PriceUpgrade uses.
  const std::size_t look = wig->Hair_Wig_Exp < full ? 0 : 1;
  if (Upgrade_Btn_Image && look < Upgrade_Btn_Sprite.size()) Upgrade_Btn_Image->set_sprite(Upgrade_Btn_Sprite[look]);
  Check_Crafting();
}

// Redraws everything after the row has changed. Both fields are set, so a wig that was just
// learned swaps the learn button for the craft part.
void UI_Salestand_Wig_Detail::Refresh() {
  const Data_Wig* wig = data_wig();
  if (!wig) return;
  Show_Data();
  const bool learned = wig->Hair_Wig_Get == 1;
  staff_ui::set_active(Field_Learning, !learned);
  staff_ui::set_active(Field_Learnend, learned);
  if (learned) Show_Data_Learnend();
}

void UI_Salestand_Wig_Detail::Check_Crafting() {
  if (const Data_Wig* wig = data_wig(); wig && wig->Hair_Wig_Craft_Time > 0) Crafting();
}

// Swaps the craft button for the countdown and the ad button. This also turns on the updates in
// fixed_update, which does nothing while Crafting_Btn is inactive.
void UI_Salestand_Wig_Detail::Crafting() {
  staff_ui::set_active(Craft_Btn, false);
  staff_ui::set_active(Crafting_Btn, true);
  staff_ui::set_active(Decrease_Btn, true);
}

void UI_Salestand_Wig_Detail::show_craft_button() {
  staff_ui::set_active(Craft_Btn, true);
  staff_ui::set_active(Crafting_Btn, false);
  staff_ui::set_active(Decrease_Btn, false);
}

bool UI_Salestand_Wig_Detail::crafting_shown() const { return Crafting_Btn && Crafting_Btn->active_self(); }

void UI_Salestand_Wig_Detail::fixed_update(double) {
  if (!crafting_shown()) return;
  const Data_Wig* wig = data_wig();
  // A missing row counts as a finished craft, so the window does not stay stuck on a countdown.
  float t = wig ? static_cast<float>(wig->Hair_Wig_Craft_Time) : 0.0f;
  if (t <= 0) {
    show_craft_button();
    t = -1;
  }
  staff_ui::set_text(Crafting_Time, wig_countdown_text(t));
}

// Buys the wig. Too few apples opens the shortage window with the price and changes nothing.
void UI_Salestand_Wig_Detail::Button_Learing() {
  engine::World& w = world();
  staff_ui::sound(w, kTapSound);
  Data_Wig* wig = data_wig();
  auto* res = ResourcesManager::instance(w);
  auto* t = staff_ui::tables(w);
  if (!wig || !res || !t) return;
  if (res->Value_Apple < wig->Hair_Wig_Buy) {
    if (auto* ui = UIManager::instance(w)) ui->UI_NotEnoughApple(wig->Hair_Wig_Buy);
    return;
  }
  res->Update_Apple("-", wig->Hair_Wig_Buy, 0);
  // Level and learned flag are set before the save, so the table is written with both, and before
  // Refresh, which picks the field to show from the flag.
  wig->Hair_Wig_Lv = 1;
  wig->Hair_Wig_Get = 1;
  t->hair_wig.Save_Json_Hair_Wig();
  Refresh();
  // The stand's list is redrawn only if it is open, since the wig's state there has changed too.
  if (auto* stand = UI_Salestand::open_window(w)) stand->Refresh_Wig();
  Count_Achievement(w, kWigLearned, 1);
  if (!Json_Tutorial::done(w, kCraftChapter))
    if (auto* tutorial = TutorialManager::instance(w)) tutorial->Tutorial_Craft_Wig_Step4();
}

// The popup has to be shown first, because the craft window is obtained from it; only then can it
// be given the wig.
void UI_Salestand_Wig_Detail::Button_Craft() {
  engine::World& w = world();
  staff_ui::sound(w, kTapSound);
  auto& popups = engine::popups(w);
  engine::Popup* p = popups.exists(kCraftPopup) ? popups.show(kCraftPopup) : nullptr;
  auto* craft = p ? p->window<UI_Salestand_Wig_Craft>() : nullptr;
  const Data_Wig* wig = data_wig();
  if (!craft || !wig) {
    w.log().warning("the wig craft window cannot be opened");
    return;
  }
  craft->set_data_wig(*wig);
  if (!Json_Tutorial::done(w, kCraftChapter))
    if (auto* tutorial = TutorialManager::instance(w)) tutorial->Tutorial_Craft_Wig_Step5();
  staff_ui::set_active(GuideArrow, false);
}

// Raises the level without taking apples; the experience is the cost.
void UI_Salestand_Wig_Detail::PriceUpgrade() {
  Data_Wig* wig = data_wig();
  auto* t = staff_ui::tables(world());
  if (!wig || !t) return;
  if (wig->Hair_Wig_Exp < CalcurationWig::CalcurationWigMaxExp(wig->index, wig->Hair_Wig_Lv)) return;
  // Experience starts again from 0 and any surplus is lost: 12 of 10 needed leaves 0, not 2.
  wig->Hair_Wig_Exp = 0;
  wig->Hair_Wig_Lv += 1;
  t->hair_wig.Save_Json_Hair_Wig();
  Refresh();
}

void UI_Salestand_Wig_Detail::DecreaseTime() {
  engine::World& w = world();
  // The reward cuts the craft of this wig, whether or not the window is still open by then.
  if (auto* craft = CraftManager::instance(w)) craft->Reducetime_Wig = wig_index;
  if (auto* ads = ADManager::instance(w)) ads->ViewAD(ADType::Facility_Hair_Reducetime, 0);
}

// Kept as a member for callers that hold the window; the static version does the work and needs
// none.
void UI_Salestand_Wig_Detail::DecreaseTime_success() { DecreaseTime_reward(world()); }

void UI_Salestand_Wig_Detail::DecreaseTime_reward(engine::World& w) {
  auto* craft = CraftManager::instance(w);
  if (!craft) return;
  // The id remembered at the request, not the wig on display: the player may have opened another
  // wig while the ad ran.
  const std::int32_t id = craft->Reducetime_Wig;
  craft->Cut_Craft_Time(id, kAdCutSeconds);
  auto* detail = open_window(w);
  // A window that is closed or shows another wig keeps its buttons as they are.
  if (!detail || detail->wig_index != id) return;
  // The row is read again after the cut. With time left the countdown stays and fixed_update shows
  // the shorter time at its next step.
  const Data_Wig* wig = detail->data_wig();
  if (!wig || static_cast<float>(wig->Hair_Wig_Craft_Time) <= 0) detail->show_craft_button();
}

void UI_Salestand_Wig_Detail::AilyQuest_CraftWig() { staff_ui::bob_arrow(GuideArrow, 150, -120, -150); }

}  // namespace pawspa
