/*
 * Turns a press and release on the desk into an opened hire window. The press marks the desk as
 * selected, leaving it unmarks it, and the click acts only if the desk is still the selected
 * object and no popup is visible. Opening then goes on to the guide quest or the tutorial step
 * that is waiting for it.
 */
#include "game/staff/ui_employee_staff_select.h"

#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/employee_manager.h"
#include "game/staff/staff_window_helpers.h"
#include "game/staff/ui_staff_employee.h"

namespace pawspa {

void UI_Employee_Staff_Select::on_pointer_down(const engine::PointerEvent&) {
  if (engine::popups(world()).any_visible()) return;
  auto* gm = GameManager::instance(world());
  if (gm && gm->Select_Guest != &object()) gm->Select_Scale(object());
}

void UI_Employee_Staff_Select::on_pointer_click(const engine::PointerEvent&) {
  auto& w = world();
  staff_ui::sound(w, 0);
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  if (!engine::popups(w).any_visible() && gm->Select_Guest == &object()) {
    auto* tm = TutorialManager::instance(w);
    if (gm->isGameInitialize) {
      Open_Employee_Staff();
      auto* guide = GuideQuestManager::instance(w);
      auto* window = UI_Staff_Employee::instance(w);
      if (guide && guide->GuideArrow_Employee && guide->GuideArrow_Employee->active_self()) {
        // The current quest decides which guide the window runs: quest 102 leads to the staff when
        // UserData_Free_Employee is not 0 and to the free churu otherwise, also when the tables
        // are missing.
        const int quest = guide->GetCurrent_GuideQuest().index;
        auto* t = staff_ui::tables(w);
        if (window && quest == kQuestHire) window->GuideQuest_EmployeeStaff();
        else if (window && quest == kQuestGift) {
          if (t && t->user_data.UserData.UserData_Free_Employee != 0) window->GuideQuest_EmployeeStaff();
          else window->GuideQuest_FreeChuru();
        }
        guide->GuideArrow_Employee->set_active(false);
      }
    } else if (tm && tm->Tutorial_Employee_Staff) {
      Open_Employee_Staff();
      auto* em = EmployeeManager::instance(w);
      if (em && !em->hire_chapter_done()) tm->Tutorial_Employee_Step3();
    }
  }
  // Runs whichever branch was taken, so the desk does not stay selected after a click.
  gm->UnSelect_Scale(object());
}

void UI_Employee_Staff_Select::on_pointer_exit(const engine::PointerEvent&) {
  if (auto* gm = GameManager::instance(world())) gm->UnSelect_Scale(object());
}

void UI_Employee_Staff_Select::Open_Employee_Staff() { engine::popups(world()).show(UI_Staff_Employee::kPopup); }

}  // namespace pawspa
