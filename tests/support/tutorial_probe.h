#pragma once
// What a test reads of the tutorial: the chapter on the dialogue box while its canvas shows (0
// while hidden), the spotlight step run last and how often a step ran, and hiding the box between two expected starts.
#include <string>

#include "engine/core/world.h"
#include "game/progression/tutorial_manager.h"
#include "game/progression/ui_tutorial.h"

namespace testsupport {

inline int tutorial_shown(engine::World& w) {
  auto* t = pawspa::TutorialManager::instance(w);
  if (!t || !t->Tutorial_Canvas || !t->Tutorial_Canvas->active_self() || !t->box()) return 0;
  return t->box()->chapter();
}

inline std::string tutorial_step(engine::World& w) {
  auto* t = pawspa::TutorialManager::instance(w);
  return t ? t->last_step() : std::string();
}

// How many times the spotlight step of that name has run.
inline int tutorial_step_runs(engine::World& w, const std::string& name) {
  auto* t = pawspa::TutorialManager::instance(w);
  if (!t) return 0;
  int n = 0;
  for (const auto& s : t->steps_run()) n += s == name;
  return n;
}

inline void hide_tutorial(engine::World& w) {
  if (auto* t = pawspa::TutorialManager::instance(w); t && t->Tutorial_Canvas) t->Tutorial_Canvas->set_active(false);
}

}  // namespace testsupport
