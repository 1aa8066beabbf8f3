// The quest lines' guide arrows: twelve shows over seven arrow objects. A show sets its line's
// flag, hides the promotion hint and bobs the arrow for 10.5 s; the end of the bobbing clears
// the flag and hides the arrow. Screens that hide an arrow leave its flag set.
#include <array>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "game/core/game_manager.h"
#include "game/progression/guide_quest_manager.h"

namespace pawspa {

// The fixed data behind show_arrow and hide_arrow. An op number is a position in kEntries, and the
// entry's slot is a position in kObjects, so several ops can share one arrow. Ops 0, 4 and 6 all
// move the facility arrow but set isGuide, isLuna and isAily respectively.
struct ArrowTable {
  using Object = engine::GameObject* GuideQuestManager::*;
  using Flag = bool GuideQuestManager::*;
  struct Entry {
    // Also the index into running_flag_, which remembers one flag for each arrow object.
    int slot;  // which of the seven arrow objects
    Flag flag;
    engine::Vec3 start;
    double target_y;
  };
  // The order fixes the slot numbers used in kEntries; moving a member here redirects the entries
  // that name its slot.
  static constexpr std::array<Object, 7> kObjects = {
      &GuideQuestManager::GuideArrow_Facility,   &GuideQuestManager::GuideArrow_Staff,
      &GuideQuestManager::GuideArrow_Massage_Skill, &GuideQuestManager::GuideArrow_Employee,
      &GuideQuestManager::GuideArrow_Salestand,  &GuideQuestManager::GuideArrow_HasSalestand,
      &GuideQuestManager::GuideArrow_Train};
  // The order must match the numbers passed by the Active_ and Unactive_ methods below. Start is a
  // full local position, but only y is animated: op 11 stays at x -2.6 while y goes from 1 to 0.7.
  static constexpr std::array<Entry, 12> kEntries = {{
      {0, &GuideQuestManager::isGuide, {0, 125, 0}, 80},    // Active_GuideArrow_Facility
      {1, &GuideQuestManager::isGuide, {0, 125, 0}, 80},    // Active_GuideArrow_Staff
      {2, &GuideQuestManager::isGuide, {0, 1.2, 0}, 0.9},   // Active_GuideArrow_MassageSkill
      {3, &GuideQuestManager::isGuide, {0, 1.2, 0}, 0.9},   // Active_GuideArrow_Employee
      {0, &GuideQuestManager::isLuna, {0, 125, 0}, 80},     // Active_LunaArrow_Facility
      {1, &GuideQuestManager::isLuna, {0, 125, 0}, 80},     // Active_LunaArrow_Staff
      {0, &GuideQuestManager::isAily, {0, 125, 0}, 80},     // Active_AilyArrow_Facility
      {1, &GuideQuestManager::isAily, {0, 125, 0}, 80},     // Active_AilyArrow_Staff
      {3, &GuideQuestManager::isAily, {0, 1.2, 0}, 0.9},    // Active_AilyArrow_Employee
      {4, &GuideQuestManager::isAily, {0, -0.8, 0}, -1.3},  // Active_AilyArrow_Salestand
      {5, &GuideQuestManager::isAily, {0, 2.4, 0}, 1.9},    // Active_AilyArrow_HasSalestand
      {6, &GuideQuestManager::isAily, {-2.6, 1, 0}, 0.7},   // Active_AilyArrow_Train
  }};
  static constexpr double kBobSeconds = 0.7;
  // Counts single legs, so 15 x 0.7 s gives the 10.5 s. Being odd, it ends the bobbing at
  // target_y, not at the start height.
  static constexpr int kBobLoops = 15;
};

// An op outside 0..11 makes at() throw before anything is changed.
void GuideQuestManager::show_arrow(int op) {
  const auto& e = ArrowTable::kEntries.at(static_cast<std::size_t>(op));
  engine::GameObject* arrow = this->*ArrowTable::kObjects[static_cast<std::size_t>(e.slot)];
  // A show that cuts a running bobbing short first clears the flag that bobbing's show set.
  if (bool* previous = running_flag_[static_cast<std::size_t>(e.slot)]) *previous = false;
  bool& flag = this->*e.flag;
  flag = true;
  // Remembered so that the next show on this arrow can clear it. Show 0 followed by show 4 uses
  // slot 0 twice: isGuide is cleared, isLuna is set, and slot 0 now points to isLuna.
  running_flag_[static_cast<std::size_t>(e.slot)] = &flag;
  if (auto* gm = GameManager::instance(world()); gm && gm->Promote_Guide) gm->Promote_Guide->set_active(false);
  // The flag and the promotion hint have been dealt with by now, so they change even when the
  // scene has no such arrow.
  if (!arrow) {
    world().log().warning("GuideQuestManager: an arrow of the quest lines is not in this scene");
    return;
  }
  arrow->set_active(true);
  // An earlier bobbing left running would keep moving the arrow and hide it at its own end, in the
  // middle of this show.
  engine::kill_tweens(*arrow);
  // Needed for a repeated show: a finished bobbing leaves the facility arrow at y 80, and a move
  // from 80 to 80 would not be seen.
  arrow->transform().local_position = e.start;
  engine::move_local_y(*arrow, e.target_y, ArrowTable::kBobSeconds)
      .set_ease(engine::Ease::linear)
      .set_loops(ArrowTable::kBobLoops, engine::LoopType::yoyo)
      .on_complete([this, op] { hide_arrow(op); });
}

// Serves both the natural end of the bobbing and the Unactive_ methods. The arrow is hidden
// whichever line showed it last.
void GuideQuestManager::hide_arrow(int op) {
  const auto& e = ArrowTable::kEntries.at(static_cast<std::size_t>(op));
  this->*e.flag = false;
  // Forgets the slot's flag only if it is this line's own. With isLuna remembered for slot 0, hide
  // 0 clears isGuide and leaves the isLuna entry in place.
  if (running_flag_[static_cast<std::size_t>(e.slot)] == &(this->*e.flag)) running_flag_[static_cast<std::size_t>(e.slot)] = nullptr;
  if (engine::GameObject* arrow = this->*ArrowTable::kObjects[static_cast<std::size_t>(e.slot)]) arrow->set_active(false);
}

// Each pair of methods below must pass the same op to show and hide, or the hide would clear
// another entry's flag or arrow.
void GuideQuestManager::Active_GuideArrow_Facility() { show_arrow(0); }
void GuideQuestManager::Unactive_GuideArrow_Facility() { hide_arrow(0); }
void GuideQuestManager::Active_GuideArrow_Staff() { show_arrow(1); }
void GuideQuestManager::Unactive_GuideArrow_Staff() { hide_arrow(1); }
void GuideQuestManager::Active_GuideArrow_MassageSkill() { show_arrow(2); }
void GuideQuestManager::Unactive_GuideArrow_Massage_Skill() { hide_arrow(2); }
void GuideQuestManager::Active_GuideArrow_Employee() { show_arrow(3); }
void GuideQuestManager::Unactive_GuideArrow_Employee() { hide_arrow(3); }
void GuideQuestManager::Active_LunaArrow_Facility() { show_arrow(4); }
void GuideQuestManager::Unactive_LunaArrow_Facility() { hide_arrow(4); }
void GuideQuestManager::Active_LunaArrow_Staff() { show_arrow(5); }
void GuideQuestManager::Unactive_LunaArrow_Staff() { hide_arrow(5); }
void GuideQuestManager::Active_AilyArrow_Facility() { show_arrow(6); }
void GuideQuestManager::Unactive_AilyArrow_Facility() { hide_arrow(6); }
void GuideQuestManager::Active_AilyArrow_Staff() { show_arrow(7); }
void GuideQuestManager::Unactive_AilyArrow_Staff() { hide_arrow(7); }
// Op 8 uses slot 3, the arrow that op 3 shows for the guide line, but sets isAily.
void GuideQuestManager::Active_AilyArrow_Employee() { show_arrow(8); }
void GuideQuestManager::Unactive_AilyArrow_Employee() { hide_arrow(8); }
void GuideQuestManager::Active_AilyArrow_Salestand() { show_arrow(9); }
void GuideQuestManager::Unactive_AilyArrow_Salestand() { hide_arrow(9); }
void GuideQuestManager::Active_AilyArrow_HasSalestand() { show_arrow(10); }
void GuideQuestManager::Unactive_AilyArrow_HasSalestand() { hide_arrow(10); }
void GuideQuestManager::Active_AilyArrow_Train() { show_arrow(11); }
void GuideQuestManager::Unactive_AilyArrow_Train() { hide_arrow(11); }

}  // namespace pawspa
