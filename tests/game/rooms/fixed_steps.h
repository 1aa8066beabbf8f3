#pragma once
// Stepping a world by whole fixed steps: a count of them, or until a condition holds.
#include "engine/core/world.h"

namespace pawspa::testing {

inline constexpr double kFixedStep = 0.02;

inline void fixed_steps(engine::World& w, int n) {
  for (int i = 0; i < n; ++i) w.frame(kFixedStep);
}

// Steps until `done` holds or `limit` seconds pass; the seconds it took.
template <class F>
double fixed_steps_until(engine::World& w, F done, double limit) {
  double t = 0;
  while (!done() && t < limit) {
    w.frame(kFixedStep);
    t += kFixedStep;
  }
  return t;
}

}  // namespace pawspa::testing
