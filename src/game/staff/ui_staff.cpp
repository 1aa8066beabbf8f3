/*
 * Switches the staff window between its tabs and fills the chosen one from the saved rows.
 * Select_Menu hides the menus, shows one and refreshes it; for massage and hair the refresh sorts
 * the row numbers with list_order and hands them to the fixed entries, which then redraw
 * themselves. The quest methods place one shared guide arrow, so the last call decides where it
 * points.
 */
#include "game/staff/ui_staff.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "game/core/screen_control.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"
#include "game/staff/ui_staff_business_info.h"
#include "game/staff/ui_staff_info.h"

namespace pawspa {

namespace {

using staff_ui::set_active;
using staff_ui::set_text;

constexpr int kClick = 0;


// Picture 0 of a pair is the tab at rest and picture 1 the chosen tab; a list that is too short
// leaves the picture as it was.
void tab_picture(engine::Image* button, const std::vector<std::string>& pair, std::size_t k) {
  if (button && k < pair.size()) button->set_sprite(pair[k]);
}

// Entry k of a tab gets the k-th row number of the order and redraws.
template <class Info, class K>
void refresh_entries(const std::vector<engine::GameObject*>& entries, SavedTables* t) {
  if (!t) return;
  std::vector<int> hired, work;
  for (const auto& r : K::rows(*t)) {
    hired.push_back(r.*K::get);
    work.push_back(r.*K::work);
  }
  const std::vector<int> order = UI_Staff::list_order(hired, work);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    auto* info = entries[k] ? entries[k]->get_component<Info>() : nullptr;
    if (!info) continue;
    if (k >= order.size()) continue;  // fewer rows than entries: the entry keeps what it showed
    info->current_num = order[k];
    info->Refresh();
  }
}

// One arrow position for each massage entry, with the list scroll that goes with it. Entry 5,
// counted from 0, scrolls the list to 207 and bobs at x 140 between 200 and 170.
struct TrainingArrow {
  double x, y, scroll_y, end_y;
};
constexpr TrainingArrow kTrainingArrows[] = {
    {-110, 360, -205, 330}, {140, 360, -205, 330}, {-110, 360, 75, 330}, {140, 360, 75, 330},
    {-110, 200, 207, 170},  {140, 200, 207, 170},  {-110, -80, 207, -110}, {140, -80, 207, -110},
};

}  // namespace

// Sorts row numbers into three groups and joins them. With hired {1, 0, 1, 1} and work {2, 0, 0,
// 1} row 0 is resting, row 1 is free and rows 2 and 3 are idle, so the result is 2, 3, 0, 1.
std::vector<int> UI_Staff::list_order(const std::vector<int>& hired, const std::vector<int>& work) {
  std::vector<int> idle, resting, free;
  for (std::size_t i = 0; i < hired.size(); ++i) {
    const int n = static_cast<int>(i);
    // A row beyond the end of the work list counts as not resting.
    const bool rests = i < work.size() && work[i] == 2;
    if (hired[i] == 1 && !rests) idle.push_back(n);
    else if (hired[i] == 1) resting.push_back(n);
    else if (hired[i] == 0) free.push_back(n);
  }
  idle.insert(idle.end(), resting.begin(), resting.end());
  idle.insert(idle.end(), free.begin(), free.end());
  return idle;
}

void UI_Staff::on_awake() {
  auto& w = world();
  staff_ui::on_click(Btn_Business ? &Btn_Business->object() : nullptr, [this] { Select_Menu(0); });
  staff_ui::on_click(Btn_Massage ? &Btn_Massage->object() : nullptr, [this] { Select_Menu(1); });
  staff_ui::on_click(Btn_Hair ? &Btn_Hair->object() : nullptr, [this] { Select_Menu(2); });
  staff_ui::on_click(Btn_Go_Hair, [this] { Go_HairRoom(); });
  staff_ui::on_click(Btn_Close, [&w] {
    staff_ui::sound(w, kClick);
    engine::popups(w).hide(kPopup);
  });
}

void UI_Staff::Select_Menu(int id) {
  auto& w = world();
  staff_ui::sound(w, kClick);
  tab_ = id;
  set_active(Menu_Business, false);
  set_active(Menu_Massage, false);
  set_active(Menu_Hair, false);
  tab_picture(Btn_Business, Sprite_Business, 0);
  tab_picture(Btn_Massage, Sprite_Massage, 0);
  tab_picture(Btn_Hair, Sprite_Hair, 0);
  if (id == 2) {
    set_active(Menu_Hair, true);
    tab_picture(Btn_Hair, Sprite_Hair, 1);
    // Both panels are hidden first because the saved value may be neither 0 nor 1, or the tables
    // may be missing; then neither panel shows.
    set_active(Opend_Hair, false);
    set_active(Require_Hair, false);
    Refresh_Staff_Hair();
    auto* t = staff_ui::tables(w);
    const int open = t ? t->user_data.UserData.UserData_Hair_Open : -1;
    if (open == 0) set_active(Require_Hair, true);
    else if (open == 1) set_active(Opend_Hair, true);
  } else if (id == 1) {
    set_active(Menu_Massage, true);
    tab_picture(Btn_Massage, Sprite_Massage, 1);
    Refresh_Staff_Massage();
  } else if (id == 0) {
    set_active(Menu_Business, true);
    tab_picture(Btn_Business, Sprite_Business, 1);
    Refresh_Staff_Business();
    auto* tm = TutorialManager::instance(w);
    if (tm && tm->Tutorial_Business_Staff) tm->Tutorial_BusinessStaff_Step3();
    // The quest arrow is moved only if it is already visible. The second check runs after the
    // first, so the Aily position wins when both quests match.
    if (GuideArrow && GuideArrow->active_self()) {
      auto* g = GuideQuestManager::instance(w);
      const int luna = g ? g->GetCurrent_LunaQuest().index : 0;
      if (luna == 106 || luna == 100) LunaQuest_HirePang();
      if (g && g->GetCurrent_AilyQuest().index == 110) AilyQuest_HireAily();
    }
  }
}

void UI_Staff::Refresh_Staff_Business() {
  for (auto* entry : List_Business_Staff) {
    auto* info = entry ? entry->get_component<UI_Staff_Business_Info>() : nullptr;
    if (!info) continue;
    info->Get_StaffData();
    info->Get_Status();
  }
}

void UI_Staff::Refresh_Staff_Massage() {
  refresh_entries<UI_Staff_Massage_Info, MassageStaffKind>(List_Massage_Staff, staff_ui::tables(world()));
}

void UI_Staff::Refresh_Staff_Hair() {
  refresh_entries<UI_Staff_Hair_Info, HairStaffKind>(List_Hair_Staff, staff_ui::tables(world()));
}

void UI_Staff::point_arrow(double x, double y, double end_y) { staff_ui::bob_arrow(GuideArrow, x, y, end_y); }

void UI_Staff::LunaQuest_MenuBisiness() { point_arrow(70, 485, 470); }
void UI_Staff::LunaQuest_HirePang() { point_arrow(-110, 360, 330); }

void UI_Staff::AilyQuest_HireAily() {
  if (Scroll_Business) Scroll_Business->transform().local_position = {0, 70, 0};
  point_arrow(-110, -80, -110);
}

void UI_Staff::GuideQuest_StaffTraining() {
  // The entries are put in order first, since the search below goes through them by position.
  Refresh_Staff_Massage();
  if (!GuideArrow) return;
  GuideArrow->set_active(true);
  engine::kill_tweens(*GuideArrow);
  const int k = Get_TrainingAbleStaff();
  if (k < 0 || k >= static_cast<int>(std::size(kTrainingArrows))) return;  // stays shown, without a tween
  const TrainingArrow& a = kTrainingArrows[k];
  if (Scroll_Massage) Scroll_Massage->transform().local_position = {0, a.scroll_y, 0};
  point_arrow(a.x, a.y, a.end_y);
}

// Finds the first massage entry whose row has a work value other than 2, the resting state. If
// there is none it returns 0, so the caller then points at the first entry.
int UI_Staff::Get_TrainingAbleStaff() {
  for (std::size_t k = 0; k < List_Massage_Staff.size(); ++k) {
    auto* info = List_Massage_Staff[k] ? List_Massage_Staff[k]->get_component<UI_Staff_Massage_Info>() : nullptr;
    if (info && info->Staff_Massage && info->Staff_Massage->Staff_Massage_work != 2) return static_cast<int>(k);
  }
  return 0;
}

void UI_Staff::UnActive_GuideQuest() { set_active(GuideArrow, false); }

void UI_Staff::Go_HairRoom() {
  auto& w = world();
  staff_ui::sound(w, kClick);
  // The swipe needs an initialised game, but the window closes either way.
  if (staff_ui::game_initialised(w)) {
    if (auto* s = ScreenControl::instance(w)) s->SwipeToHair();
  }
  engine::popups(w).hide(kPopup);
}

}  // namespace pawspa
