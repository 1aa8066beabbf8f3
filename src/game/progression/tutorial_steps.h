#pragma once
// The tutorial's spotlight steps as data: what each does to its gate, the overlay canvas's match,
// the hole (visibility, anchors and pivot, size and place, set at once or moved in 0.5 s) and the
// hand (visibility, anchors, place set at once or moved in 0.5 s). Unset fields leave the
// property as the previous step left it.
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/geometry.h"

namespace pawspa {

class TutorialManager;

enum class StepFlag { none, Facility_Massage, Promote, Employee_Staff, BuyCushion, ScreenMove, MassageSkill, Business_Staff };
enum class Shown { keep, shown, hidden, hidden_then_shown };

struct HoleRect {
  double width = 0, height = 0, x = 0, y = 0;
  bool move = false;  // moved in 0.5 s (linear) rather than set at once
};

struct PointerPlace {
  enum Kind { anchored, local, move } kind = local;
  engine::Vec2 position;
};

struct TutorialStep {
  std::string_view name;
  StepFlag flag = StepFlag::none;
  bool flag_value = false;
  std::optional<int> match;
  Shown hole = Shown::keep;
  std::optional<engine::Vec2> hole_anchors;
  std::optional<engine::Vec2> hole_pivot;
  std::optional<HoleRect> hole_rect;
  Shown pointer = Shown::keep;
  std::optional<engine::Vec2> pointer_anchors;
  std::optional<PointerPlace> pointer_place;
};

// The 33 steps in their declared order.
std::span<const TutorialStep> tutorial_steps();
const TutorialStep* find_tutorial_step(std::string_view name);

}  // namespace pawspa
