/*
 * Registers three small scenes and checks how the world switches between them. A scene is a
 * function that fills the world with objects; load_now runs it at once, load waits for the end of
 * the frame, and load_async reports progress over several frames.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

using engine::World;

void add_scenes(World& w) {
  w.scenes().add_scene("Title", 0, [](World& x) { x.create_object("TitleThing"); });
  w.scenes().add_scene("Loading", 1, [](World& x) { x.create_object("LoadingThing"); });
  w.scenes().add_scene("Main", 2, [](World& x) { x.create_object("MainThing"); });
}

TEST(Scenes, LoadingReplacesSceneObjectsButKeepsKeptOnes) {
  World w;
  add_scenes(w);
  ASSERT_TRUE(w.scenes().load_now("Title"));
  // Created while Title is active, so without keep_across_scenes it would go with the rest of that
  // scene.
  w.create_object("Tables").keep_across_scenes();
  EXPECT_TRUE(w.scenes().load(1));
  EXPECT_NE(w.find_object("TitleThing"), nullptr);  // the switch happens at the end of the frame
  w.frame(0.02);
  EXPECT_EQ(w.scenes().active_scene(), "Loading");
  EXPECT_EQ(w.scenes().active_build_index(), 1);
  EXPECT_EQ(w.find_object("TitleThing"), nullptr);
  EXPECT_NE(w.find_object("LoadingThing"), nullptr);
  EXPECT_NE(w.find_object("Tables"), nullptr);
}

TEST(Scenes, AsyncLoadReportsProgressUpToPointNineThenSwitches) {
  World w;
  add_scenes(w);
  w.scenes().load_now("Title");
  auto op = w.scenes().load_async("Main");
  ASSERT_TRUE(op);
  // With activation held back, progress stops at 0.9 and the old scene stays active, however many
  // frames pass. Once released, the next frame makes the switch.
  op->allow_scene_activation = false;
  std::vector<double> seen;
  for (int i = 0; i < 6; ++i) {
    w.frame(0.02);
    seen.push_back(op->progress);
  }
  EXPECT_DOUBLE_EQ(seen.back(), 0.9);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_FALSE(op->is_done);
  EXPECT_EQ(w.scenes().active_scene(), "Title");
  op->allow_scene_activation = true;
  w.frame(0.02);
  EXPECT_TRUE(op->is_done);
  EXPECT_DOUBLE_EQ(op->progress, 1.0);
  EXPECT_EQ(w.scenes().active_scene(), "Main");
}

TEST(Scenes, UnknownScenesAreRefusedAndLogged) {
  World w;
  add_scenes(w);
  EXPECT_FALSE(w.scenes().load("Nowhere"));
  // The refusal is a null operation, so a caller has to test the result before using it.
  EXPECT_EQ(w.scenes().load_async(7), nullptr);
  EXPECT_TRUE(w.log().contains("no scene with build index 7"));
}

}  // namespace
