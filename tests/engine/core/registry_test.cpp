/*
 * Checks which component a world hands out as the instance of a Singleton type when several copies
 * are created, replaced or destroyed. Claims are made while the component is being added, so the
 * tests can ask straight away and need a frame just to see destroyed objects removed.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

using engine::World;

class Manager : public engine::Singleton<Manager> {
 public:
  // Static, so the count outlives the duplicate that raised it, and also the test; hence the
  // reset.
  static inline int duplicate_work = 0;  // reset by each test
  int awakes = 0;

 protected:
  void on_awake() override { ++awakes; }
  void on_duplicate_awake() override { ++duplicate_work; }
};

class Window : public engine::Singleton<Window, engine::InstancePolicy::last_wins> {};

TEST(Registry, FirstWinsAndTheCopyDestroysItselfAfterItsOwnWork) {
  Manager::duplicate_work = 0;
  World w;
  auto& first = w.create_object("First").add_component<Manager>();
  auto& second_obj = w.create_object("Second");
  auto& second = second_obj.add_component<Manager>();
  EXPECT_EQ(Manager::instance(w), &first);
  EXPECT_TRUE(first.is_instance());
  EXPECT_FALSE(second.is_instance());
  // A duplicate gets on_duplicate_awake in place of on_awake, so its normal setup never ran.
  EXPECT_EQ(second.awakes, 0);
  EXPECT_EQ(Manager::duplicate_work, 1);
  EXPECT_TRUE(second_obj.destroyed());
  w.frame(0.02);
  EXPECT_EQ(w.find_object("Second"), nullptr);
  EXPECT_EQ(Manager::instance(w), &first);
}

TEST(Registry, LastWinsTakesOver) {
  World w;
  auto& a = w.create_object("A").add_component<Window>();
  auto& b = w.create_object("B").add_component<Window>();
  EXPECT_EQ(Window::instance(w), &b);
  EXPECT_FALSE(a.object().destroyed());
}

TEST(Registry, InstanceIsClearedWhenItsObjectGoesAndANewCopyCanClaimAtOnce) {
  Manager::duplicate_work = 0;
  World w;
  auto& obj = w.create_object("Popup");
  obj.add_component<Manager>();
  obj.destroy();
  EXPECT_EQ(Manager::instance(w), nullptr);  // gone for callers in the same frame
  auto& fresh = w.create_object("Popup").add_component<Manager>();
  EXPECT_EQ(Manager::instance(w), &fresh);
  // The new copy claimed the free place as a first instance, not as a duplicate.
  EXPECT_EQ(Manager::duplicate_work, 0);
  // The old object is cleaned up during this frame, and that must not clear the claim the new copy
  // already holds.
  w.frame(0.02);
  EXPECT_EQ(Manager::instance(w), &fresh);
}

TEST(Registry, EachWorldHasItsOwnInstances) {
  World a, b;
  auto& ma = a.create_object("M").add_component<Manager>();
  EXPECT_EQ(Manager::instance(a), &ma);
  EXPECT_EQ(Manager::instance(b), nullptr);
}

}  // namespace
