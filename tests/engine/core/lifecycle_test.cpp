/*
 * Drives a World by hand through frame() and checks when component callbacks arrive, how inactive
 * parents hold them back, and how paths and transforms resolve through the object tree. The
 * callback tests share a Recorder, which appends tagged entries to a log owned by the test;
 * comparing that log between steps shows which call caused which callback. The transform tests
 * need no frame, since positions are worked out from the parent chain on request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::World;

// Records every callback with the frame it ran in.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

 protected:
  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void fixed_update(double) override { note("fixed"); }
  void update(double) override { note("update"); }
  void late_update(double) override { note("late"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
  void on_application_pause(bool p) override { note(p ? "pause" : "resume"); }
  void on_application_quit() override { note("quit"); }

 private:
  void note(const char* what) { log_.push_back(tag_ + ":" + what); }
  // Held by reference, so the log has to be declared before the World. Locals are destroyed in
  // reverse order, and the world's teardown may still append entries.
  std::vector<std::string>& log_;
  std::string tag_;
};

TEST(Lifecycle, CallbacksRunInTheDocumentedOrder) {
  std::vector<std::string> log;  // outlives the world, whose end still calls back
  World w;
  auto& obj = w.create_object("A");
  obj.add_component<Recorder>(log, "a");
  // Awake and enable have already run when add_component returns, while start waits for the first
  // frame. Clearing the log after each check ties the next entries to the next call.
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
  log.clear();

  w.frame(0.02);  // exactly one fixed step
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late"}));
  log.clear();

  w.frame(0.01);  // no fixed step in a short frame
  EXPECT_EQ(log, (std::vector<std::string>{"a:update", "a:late"}));
  log.clear();

  w.set_paused(true);
  w.set_paused(false);
  w.quit();
  // Destruction is deferred: the log checked next has no destroy entry yet. The following frame
  // delivers it even though its time step is zero.
  obj.destroy();
  EXPECT_EQ(log, (std::vector<std::string>{"a:pause", "a:resume", "a:quit"}));
  w.frame(0.0);
  EXPECT_EQ(log.back(), "a:destroy");
}

TEST(Lifecycle, InactiveObjectsWaitForActivationAndGetNoCallbacks) {
  std::vector<std::string> log;  // outlives the world, whose end still calls back
  World w;
  auto& parent = w.create_object("Parent");
  // The parent is switched off before the child exists, so the child's component is added under an
  // inactive branch and even its awake is held back.
  parent.set_active(false);
  auto& child = w.create_object("Child", &parent);
  child.add_component<Recorder>(log, "c");
  w.frame(0.02);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child.active_in_hierarchy());
  // The child's own flag stays true under an inactive parent. That is why switching the parent
  // back on is enough to wake the child.
  EXPECT_TRUE(child.active_self());

  // Activation calls back inside set_active, without a frame. No start entry appears, because no
  // frame runs after the activation.
  parent.set_active(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
  parent.set_active(false);
  EXPECT_EQ(log.back(), "c:disable");
}

TEST(Lifecycle, AwakeBatchRunsAwakesAfterTheTreeIsBuilt) {
  std::vector<std::string> log;  // outlives the world, whose end still calls back
  World w;
  w.begin_awake_batch();
  auto& root = w.create_object("Root");
  root.add_component<Recorder>(log, "root");
  w.create_object("Kid", &root).add_component<Recorder>(log, "kid");
  EXPECT_TRUE(log.empty());
  w.end_awake_batch();
  // Ending the batch finishes one object's awake and enable before it goes on to the next, parent
  // first. It does not run all awakes and then all enables.
  EXPECT_EQ(log, (std::vector<std::string>{"root:awake", "root:enable", "kid:awake", "kid:enable"}));
}

TEST(Lifecycle, FixedStepsAreCappedPerFrame) {
  World w;
  int steps = 0;
  struct Counter : engine::Component {
    explicit Counter(int& n) : n_(n) {}
    void fixed_update(double) override { ++n_; }
    int& n_;
  };
  w.create_object("C").add_component<Counter>(steps);
  w.frame(10.0);  // a long gap is not replayed step by step
  // The expected count is read from the clock, so this holds for whatever cap is set. At 0.02 s a
  // step, the 10 s gap would otherwise ask for 500 steps.
  EXPECT_EQ(steps, w.clock().max_fixed_steps_per_frame());
  steps = 0;
  for (int i = 0; i < 60; ++i) w.frame(1.0 / 60.0);
  // This also shows that the capped frame left no backlog: steps still owed from the 10 s gap
  // would push the count above 50.
  EXPECT_EQ(steps, 50);  // one second of 0.02 s steps
}

TEST(Lifecycle, FindsObjectsByPathAndComponentsInTreeOrder) {
  std::vector<std::string> log;  // outlives the world, whose end still calls back
  World w;
  auto& root = w.create_object("Root");
  auto& panel = w.create_object("Panel", &root);
  auto& btn = w.create_object("Btn_OK", &panel);
  btn.add_component<Recorder>(log, "b");
  root.add_component<Recorder>(log, "r");
  EXPECT_EQ(w.find_object("Root/Panel/Btn_OK"), &btn);
  // A search from the world starts with the root's name, while a search from an object is relative
  // to it and leaves its own name out.
  EXPECT_EQ(root.find("Panel/Btn_OK"), &btn);
  EXPECT_EQ(w.find_object("Root/Nope"), nullptr);
  EXPECT_EQ(btn.path(), "Root/Panel/Btn_OK");
  EXPECT_EQ(w.find_components<Recorder>().size(), 2u);
  panel.set_active(false);
  // Switching off the panel hides the button's recorder below it, leaving the root's. Passing true
  // counts components on inactive objects as well.
  EXPECT_EQ(w.find_components<Recorder>().size(), 1u);
  EXPECT_EQ(w.find_components<Recorder>(true).size(), 2u);
}

TEST(Lifecycle, PositionsAndScalesComposeDownTheChain) {
  World w;
  auto& a = w.create_object("A");
  a.transform().local_position = {1, 2, 3};
  a.transform().local_scale = {2, 2, 1};
  auto& b = w.create_object("B", &a);
  b.transform().local_position = {1, 1, 1};
  b.transform().local_scale = {0.5, 4, 2};
  auto& c = w.create_object("C", &b);
  c.transform().local_position = {2, 1, 4};
  // A world position is the parent's position plus the parent's accumulated scale times the local
  // position. For b, x is 1 + 2*1 = 3. The scale accumulated down to b is (2*0.5, 2*4, 1*2) = (1,
  // 8, 2), so y of c is 4 + 8*1 = 12.
  EXPECT_EQ(b.position(), (engine::Vec3{3, 4, 4}));
  EXPECT_EQ(c.position(), (engine::Vec3{5, 12, 12}));
  EXPECT_EQ(c.lossy_scale(), (engine::Vec3{1, 8, 2}));
  // Setting a world position solves the same sum backwards: ((7-3)/1, (20-4)/8, (6-4)/2) = (4, 2,
  // 1).
  c.set_position({7, 20, 6});
  EXPECT_EQ(c.transform().local_position, (engine::Vec3{4, 2, 1}));
  EXPECT_EQ(c.position(), (engine::Vec3{7, 20, 6}));
  // Dividing by the zero scale would give no finite value, so x becomes 0, while y and z are still
  // solved as before.
  b.transform().local_scale.x = 0;  // a flattened parent: that axis has no local place
  c.set_position({9, 20, 6});
  EXPECT_EQ(c.transform().local_position, (engine::Vec3{0, 2, 1}));
}

TEST(Lifecycle, ReparentingKeepsTheWorldPosition) {
  World w;
  auto& a = w.create_object("A");
  a.transform().local_position = {10, 0, 0};
  a.transform().local_scale = {2, 2, 1};
  auto& b = w.create_object("B");
  b.transform().local_position = {14, 6, 0};
  b.set_parent(&a);
  // The local position is recomputed against the new parent: (14-10)/2 = 2 and 6/2 = 3.
  EXPECT_EQ(b.transform().local_position, (engine::Vec3{2, 3, 0}));
  EXPECT_EQ(b.position(), (engine::Vec3{14, 6, 0}));
}

}  // namespace
