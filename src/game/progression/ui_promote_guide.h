#pragma once
// The promotion hint's own bobbing: `Moving` sends the hint up and down for as long as it lives.
// The game never calls it (the main loop bobs the hint itself); the scene may bind it.
#include "engine/core/object.h"

namespace pawspa {

class UI_PromoteGuide final : public engine::Component {
 public:
  static constexpr double kMovingY = 60;
  static constexpr double kMovingSeconds = 1;

  // Local y to 60 in 1 s, linear, then back and forth without end.
  void Moving();
};

}  // namespace pawspa
