/*
 * Lets the player choose how many wigs to craft in one batch and starts that batch. The detail
 * window passes the wig in through set_data_wig; the id is kept and the table row is looked up
 * again at each use. Check_Values turns the slider position into count, time, wool and price, and
 * runs on every fixed step as well as after each button, so labels and charges come from the same
 * fields. Button_Craft checks those fields against the player's stock and gives the batch to
 * CraftManager.
 */
#include "game/rooms/hair/ui_salestand_wig_craft.h"

#include <cmath>

#include "engine/ui/popup.h"
#include "game/core/tmp_icon.h"
#include "game/core/game_events.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/hair/calcuration_wig.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/rooms/hair/ui_salestand_wig_detail.h"
#include "game/tables/saved_tables.h"
#include "game/staff/calcuration_business_staff.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

void UI_Salestand_Wig_Craft::on_awake() {
  staff_ui::on_click(Btn_Min, [this] { Button_Min(); });
  staff_ui::on_click(Btn_Max, [this] { Button_Max(); });
  staff_ui::on_click(Btn_Craft, [this] { Button_Craft(); });
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(world(), kTapSound);
    engine::popups(world()).hide(kPopup);
  });
}

void UI_Salestand_Wig_Craft::start() { Check_Maximum(); }

// Id 0 means that no wig has been set yet. Returning the table's own row keeps level and craft
// state current, which a stored copy would not.
Data_Wig* UI_Salestand_Wig_Craft::data_wig() const {
  auto* t = staff_ui::tables(world());
  return t && wig_index != 0 ? t->hair_wig.wig(wig_index) : nullptr;
}

void UI_Salestand_Wig_Craft::set_data_wig(const Data_Wig& wig) {
  wig_index = wig.index;
  Check_Values();
}

// Puts the batch back to 1 and sets the slider's upper end from the wig staff's state: 3 for
// states 0 and 1, the staff formula plus 3 for state 2. Any other state leaves the maximum as it
// was.
void UI_Salestand_Wig_Craft::Check_Maximum() {
  if (!Craft_Slider) return;
  Craft_Slider->min_value = 1;
  Craft_Slider->set_value(1, false);
  craft_count = 1;
  auto* t = staff_ui::tables(world());
  // Position 4 needs a list of at least five rows; with a shorter one the slider keeps the maximum
  // it had.
  if (!t || t->staff_business.List_Business_Staff.size() <= static_cast<std::size_t>(kWigStaff)) return;
  const auto& staff = t->staff_business.List_Business_Staff[kWigStaff];
  if (staff.Staff_Business_get == 0 || staff.Staff_Business_get == 1) Craft_Slider->max_value = kUnhiredMaximum;
  else if (staff.Staff_Business_get == 2)
    Craft_Slider->max_value = CalcurationBusinessStaff::CalcurationBusinessCraftMaximum(staff.Staff_Business_lv) + 3;
  Check_Values();
}

void UI_Salestand_Wig_Craft::fixed_update(double) { Check_Values(); }

void UI_Salestand_Wig_Craft::Check_Values() {
  engine::World& w = world();
  const Data_Wig* wig = data_wig();
  if (Craft_Slider) {
    // Rounds to the nearest whole batch, so a slider at 2.6 gives 3.
    craft_count = static_cast<int>(std::lround(Craft_Slider->value()));
    if (Slider_Fill) Slider_Fill->set_fill_amount(Craft_Slider->normalized_value());
  }
  // Without a wig the count and the bar still follow the slider, but the costs and labels keep
  // their last values.
  if (!wig) return;
  const int id = wig->index, lv = wig->Hair_Wig_Lv;
  craft_time = CalcurationCraftWig::CalcurationCraftWigTime(id, lv, craft_count);
  craft_material = CalcurationCraftWig::CalcurationCraftWigMaterial(id, lv, craft_count);
  // Before the craft chapter is done only the apple price drops to 0; the wool is computed and
  // checked as usual.
  craft_price = Json_Tutorial::done(w, kCraftChapter) ? CalcurationCraftWig::CalcurationCraftWigPrice(id, lv, craft_count) : 0;
  staff_ui::set_text(Craft_Count, std::to_string(craft_count));
  staff_ui::set_text(Craft_Material, TMPIcon::GETICON_BUSINESS() + std::to_string(craft_material));
  staff_ui::set_text(Craft_Price, std::to_string(craft_price));
  Check_TimeText();
}

void UI_Salestand_Wig_Craft::Check_TimeText() {
  staff_ui::set_text(Craft_Time, TMPIcon::GETICON_BUSINESS() + wig_batch_time_text(static_cast<float>(craft_time)));
}

void UI_Salestand_Wig_Craft::Button_Min() {
  staff_ui::sound(world(), kTapSound);
  if (Craft_Slider) Craft_Slider->set_value(Craft_Slider->min_value);
  Check_Values();
}

void UI_Salestand_Wig_Craft::Button_Max() {
  staff_ui::sound(world(), kTapSound);
  if (Craft_Slider) Craft_Slider->set_value(Craft_Slider->max_value);
  Check_Values();
}

void UI_Salestand_Wig_Craft::Button_Craft() {
  engine::World& w = world();
  auto* t = staff_ui::tables(w);
  auto* craft = CraftManager::instance(w);
  const Data_Wig* wig = data_wig();
  if (!t || !craft || !wig) return;
  // Recomputed here so that the checks and the charge use the slider as it stands now, not as it
  // was at the last fixed step.
  Check_Values();
  const auto& user = t->user_data.UserData;
  // Apples are checked first, so a player short of both sees the apple message. Either shortage
  // returns early and leaves the window open.
  if (user.UserData_Apple < craft_price) {
    staff_ui::sound(w, kTapSound);
    staff_ui::toast(w, kAppleText);
    return;
  }
  if (user.UserData_Wool < craft_material) {
    staff_ui::sound(w, kTapSound);
    staff_ui::toast(w, kWoolText);
    return;
  }
  // Read once before the craft, because completing the chapter below would change the answer.
  const bool tutorial = !Json_Tutorial::done(w, kCraftChapter);
  const double time = tutorial ? kTutorialSeconds : craft_time;
  // A batch refused at the limit is neither counted nor crafting, and ends no tutorial chapter.
  if (craft->Craft_Wig(*wig, time, craft_count, craft_price, craft_material)) {
    if (auto* detail = UI_Salestand_Wig_Detail::open_window(w)) detail->Crafting();
    Count_Achievement(w, kWigsCrafted, craft_count);
    Count_DailyQuest(w, kWigsCraftedDaily, craft_count);
    // The batch counts for this quest only while it is the current one.
    if (auto* guide = GuideQuestManager::instance(w); guide && guide->GetCurrent_AilyQuest().index == kCraftQuest)
      t->aily_quest.PutData_AilyQuest_Value(kCraftQuest, craft_count);
    if (tutorial) {
      Json_Tutorial::Complete_Tutorial_Craft_Wig(w);
      if (auto* tm = TutorialManager::instance(w)) {
        staff_ui::set_active(tm->Tutorial_Alpha, false);
        staff_ui::set_active(tm->Tutorial_Guide, false);
      }
    }
  }
  // Reached whether the batch started or was refused, so both windows close in either case.
  engine::popups(w).hide(kPopup);
  engine::popups(w).hide(UI_Salestand_Wig_Detail::kPopup);
}

}  // namespace pawspa
