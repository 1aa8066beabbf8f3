#pragma once
// A world over the test data folder, with helpers to run frames and tap the screen.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/input.h"
#include "engine/core/world.h"

namespace ui_test {

inline std::unique_ptr<engine::World> make_world() {
  engine::WorldOptions o;
  o.data_dir = PAWSPA_TEST_DATA_DIR "/ui";
  o.log_to_file = false;
  return std::make_unique<engine::World>(std::move(o));
}

inline void tap(engine::World& w, engine::Vec2 p) {
  auto& in = engine::input(w);
  in.pointer_down(p);
  w.frame(1.0 / 60);
  in.pointer_up(p);
  w.frame(1.0 / 60);
}

}  // namespace ui_test
