/*
 * Holds the spotlight steps as one constant table and gives access to it, whole or by name. The
 * rows build on each other: Tutorial_Facility_Step1 turns its gate on and shows hole and hand,
 * Step2 changes match and anchors, Step3 only moves the 160 by 90 hole to (0, -280) and the hand
 * to (65, -330), and Step4 turns the gate off and hides both. Step3 therefore relies on the
 * anchors Step2 left behind. Changing or reordering a row can shift the later rows that leave the
 * same field unset.
 */
#include "game/progression/tutorial_steps.h"

#include <array>

namespace pawspa {

namespace {

// name, gate and its value, overlay match, hole visibility, hole anchors, hole pivot, hole size and
// place, hand visibility, hand anchors, hand place. The rest-room steps 2 to 4 lead through the
// same facility button, window and list as the first chapter's steps 1 to 3.
const std::array<TutorialStep, 33> kSteps{{
    {"Tutorial_Facility_Step1", StepFlag::Facility_Massage, true, 0, Shown::shown, engine::Vec2{0, 0}, engine::Vec2{0, 0}, HoleRect{155, 200, -7, 10, false}, Shown::shown, engine::Vec2{0, 0}, PointerPlace{PointerPlace::anchored, {105, 40}}},
    {"Tutorial_Facility_Step2", StepFlag::none, false, 1, Shown::keep, engine::Vec2{0.5, 0.5}, engine::Vec2{0.5, 0.5}, HoleRect{170, 170, -165, 245, false}, Shown::keep, engine::Vec2{0.5, 0.5}, PointerPlace{PointerPlace::anchored, {-115, 175}}},
    {"Tutorial_Facility_Step3", StepFlag::none, false, std::nullopt, Shown::keep, std::nullopt, std::nullopt, HoleRect{160, 90, 0, -280, true}, Shown::keep, std::nullopt, PointerPlace{PointerPlace::move, {65, -330}}},
    {"Tutorial_Facility_Step4", StepFlag::Facility_Massage, false, std::nullopt, Shown::hidden, std::nullopt, std::nullopt, std::nullopt, Shown::hidden, std::nullopt, std::nullopt},
    {"Tutorial_Promote_Step1", StepFlag::Promote, true, 0, Shown::shown, engine::Vec2{1, 0}, engine::Vec2{1, 0}, HoleRect{155, 200, -7, 10, false}, Shown::keep, std::nullopt, std::nullopt},
    {"Tutorial_Employee_Step1", StepFlag::ScreenMove, true, 0, Shown::shown, engine::Vec2{1, 0.5}, engine::Vec2{1, 0}, HoleRect{85, 80, -5, -40, false}, Shown::keep, std::nullopt, PointerPlace{PointerPlace::local, {300, 0}}},
    {"Tutorial_Employee_Step2", StepFlag::Employee_Staff, true, 1, Shown::hidden_then_shown, engine::Vec2{0.5, 0.5}, engine::Vec2{1, 0}, HoleRect{300, 240, 165, 170, false}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::local, {80, 200}}},
    {"Tutorial_Employee_Step3", StepFlag::Employee_Staff, false, 1, Shown::keep, engine::Vec2{0.5, 0.5}, engine::Vec2{1, 0}, HoleRect{470, 140, 235, 110, false}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::move, {80, 120}}},
    {"Tutorial_Employee_Step4", StepFlag::ScreenMove, true, 0, Shown::shown, engine::Vec2{0, 0.5}, engine::Vec2{0, 0}, HoleRect{80, 80, 10, -40, false}, Shown::hidden, std::nullopt, std::nullopt},
    {"Tutorial_Skill_Step1", StepFlag::MassageSkill, true, 1, Shown::shown, engine::Vec2{0.5, 0.5}, engine::Vec2{0, 0}, HoleRect{130, 160, -105, 90, false}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::local, {0, 93}}},
    {"Tutorial_Skill_Step2", StepFlag::MassageSkill, false, std::nullopt, Shown::keep, std::nullopt, std::nullopt, HoleRect{165, 165, -248, 178, true}, Shown::keep, std::nullopt, PointerPlace{PointerPlace::move, {-117, 197}}},
    {"Tutorial_Skill_Step3", StepFlag::none, false, std::nullopt, Shown::keep, std::nullopt, std::nullopt, HoleRect{165, 85, -84, -225, true}, Shown::keep, std::nullopt, PointerPlace{PointerPlace::move, {63, -222}}},
    {"Tutorial_Skill_Step4", StepFlag::none, false, std::nullopt, Shown::hidden, std::nullopt, std::nullopt, std::nullopt, Shown::hidden, std::nullopt, std::nullopt},
    {"Tutorial_Working_Step1", StepFlag::none, false, 1, Shown::shown, engine::Vec2{0.5, 0.5}, engine::Vec2{0, 0}, HoleRect{170, 170, -220, -145, false}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::local, {-86, -136}}},
    {"Tutorial_Working_Step2", StepFlag::none, false, std::nullopt, Shown::shown, std::nullopt, std::nullopt, HoleRect{150, 70, -238, -195, false}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::local, {-91, -212}}},
    {"Tutorial_Rest_Step1", StepFlag::ScreenMove, true, 0, Shown::shown, engine::Vec2{1, 0.5}, engine::Vec2{1, 0}, HoleRect{85, 80, -5, -40, false}, Shown::keep, std::nullopt, PointerPlace{PointerPlace::local, {290, 0}}},
    {"Tutorial_Rest_Step2", StepFlag::BuyCushion, true, 0, Shown::shown, engine::Vec2{0, 0}, engine::Vec2{0, 0}, HoleRect{155, 200, -7, 10, false}, Shown::shown, engine::Vec2{0, 0}, PointerPlace{PointerPlace::anchored, {105, 40}}},
    {"Tutorial_Rest_Step3", StepFlag::none, false, 1, Shown::keep, engine::Vec2{0.5, 0.5}, engine::Vec2{0.5, 0.5}, HoleRect{170, 170, -165, 245, false}, Shown::keep, engine::Vec2{0.5, 0.5}, PointerPlace{PointerPlace::anchored, {-115, 175}}},
    {"Tutorial_Rest_Step4", StepFlag::none, false, std::nullopt, Shown::keep, std::nullopt, std::nullopt, HoleRect{160, 90, 0, -280, true}, Shown::keep, std::nullopt, PointerPlace{PointerPlace::move, {65, -330}}},
    {"Tutorial_Rest_Step5", StepFlag::BuyCushion, false, std::nullopt, Shown::keep, engine::Vec2{0.5, 0.5}, engine::Vec2{0.5, 0.5}, HoleRect{140, 140, 107, -35, false}, Shown::shown, engine::Vec2{0.5, 0.5}, PointerPlace{PointerPlace::anchored, {165, -105}}},
    {"Tutorial_Rest_Step6", StepFlag::none, false, std::nullopt, Shown::shown, std::nullopt, std::nullopt, HoleRect{250, 280, -120, 172, true}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::move, {-45, 100}}},
    {"Tutorial_Rest_Instant_Step1", StepFlag::none, false, 1, Shown::shown, engine::Vec2{0.5, 0.5}, engine::Vec2{1, 0}, HoleRect{130, 160, 175, -105, false}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::local, {160, -105}}},
    {"Tutorial_Rest_Instant_Step2", StepFlag::none, false, std::nullopt, Shown::shown, std::nullopt, engine::Vec2{0.5, 0.5}, HoleRect{520, 300, 0, -380, true}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::move, {100, -450}}},
    {"Tutorial_Craft_Wig_Step1", StepFlag::none, false, 1, Shown::shown, engine::Vec2{0.5, 0.5}, engine::Vec2{0.5, 0.5}, HoleRect{340, 300, 70, 230, false}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::local, {160, 90}}},
    {"Tutorial_Craft_Wig_Step2", StepFlag::none, false, 1, Shown::shown, std::nullopt, std::nullopt, HoleRect{100, 100, -185, 120, true}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::move, {-145, 55}}},
    {"Tutorial_Craft_Wig_Step3", StepFlag::none, false, 1, Shown::shown, std::nullopt, std::nullopt, HoleRect{170, 100, 0, -238, true}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::move, {65, -300}}},
    {"Tutorial_Craft_Wig_Step4", StepFlag::none, false, 1, Shown::shown, std::nullopt, std::nullopt, HoleRect{170, 65, 150, -185, true}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::move, {215, -230}}},
    {"Tutorial_Craft_Wig_Step5", StepFlag::none, false, 1, Shown::shown, std::nullopt, std::nullopt, HoleRect{170, 90, 0, -185, true}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::move, {60, -230}}},
    {"Tutorial_Sale_Wig_Step1", StepFlag::none, false, 1, Shown::shown, engine::Vec2{0.5, 0.5}, engine::Vec2{0.5, 0.5}, HoleRect{120, 120, -180, 280, false}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::local, {-140, 220}}},
    {"Tutorial_Sale_Wig_Step2", StepFlag::none, false, 1, Shown::shown, std::nullopt, std::nullopt, HoleRect{110, 110, -185, 120, true}, Shown::shown, std::nullopt, PointerPlace{PointerPlace::move, {-145, 55}}},
    {"Tutorial_BusinessStaff_Step1", StepFlag::Business_Staff, true, 0, Shown::shown, engine::Vec2{0, 0}, engine::Vec2{0.5, 0.5}, HoleRect{130, 160, 215, 90, false}, Shown::shown, engine::Vec2{0, 0}, PointerPlace{PointerPlace::anchored, {220, 40}}},
    {"Tutorial_BusinessStaff_Step2", StepFlag::none, false, 1, Shown::keep, engine::Vec2{0.5, 0.5}, engine::Vec2{0.5, 0.5}, HoleRect{120, 100, 70, 392.5, false}, Shown::keep, engine::Vec2{0.5, 0.5}, PointerPlace{PointerPlace::anchored, {110, 345}}},
    {"Tutorial_BusinessStaff_Step3", StepFlag::Business_Staff, false, std::nullopt, Shown::hidden, std::nullopt, std::nullopt, std::nullopt, Shown::hidden, std::nullopt, std::nullopt},
}};

}  // namespace

// Returns a view of the table, not a copy. The array has static storage, so the span and pointers
// into it stay valid while the program runs, and callers own nothing. The order is the declared
// one: index 0 is Tutorial_Facility_Step1 and index 32 is Tutorial_BusinessStaff_Step3. The
// array's size is written out, so a new row needs the 33 raised as well, while removing a row
// without lowering it would leave an unnamed default row at the end.
std::span<const TutorialStep> tutorial_steps() { return kSteps; }

// Finds a step by its exact, case-sensitive name with a scan from the front, so the first of two
// equal names would win and names have to stay unique. For "Tutorial_Rest_Step2" the scan passes
// four facility rows, one promote row, four employee rows, four skill rows, two working rows and
// Tutorial_Rest_Step1, then returns the row at index 16. The result points into the static table,
// so it can be kept but not changed or freed. The name is only read during the call, so a
// temporary string is fine as the argument.
const TutorialStep* find_tutorial_step(std::string_view name) {
  // The loop variable has to be a reference, because its address is what the caller gets; a copy
  // would leave the pointer dangling once the loop ends. With 33 rows a plain scan is enough, and
  // it needs no second index to be kept in step with the table.
  for (const auto& step : kSteps)
    if (step.name == name) return &step;
  // A name without a row, such as "Tutorial_Rest_Step7" or a known name in lower case, ends here.
  // Nothing is logged, so the caller has to test for null before it reads a field, and a row
  // renamed in the table shows up only as this null.
  return nullptr;
}

}  // namespace pawspa
