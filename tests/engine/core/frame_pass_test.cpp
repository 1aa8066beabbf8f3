// Frame passes over per-phase lists, the cached activity of objects and the phase hooks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::GameObject;
using engine::World;

// Activity the slow way: every object up to the root is active.
bool walked_activity(const GameObject& o) {
  // The walk begins with the object itself and ends after the root, whose parent is null. It never
  // reads the cached flag, which makes it a fair check of it.
  for (const GameObject* at = &o; at; at = at->parent())
    if (!at->active_self()) return false;
  return true;
}

void expect_cache_matches_walk(const GameObject& o) {
  // EXPECT rather than ASSERT lets the recursion go on after a mismatch, so every wrong object in
  // the subtree is reported by its path.
  EXPECT_EQ(o.active_in_hierarchy(), walked_activity(o)) << o.path();
  for (const auto& ch : o.children()) expect_cache_matches_walk(*ch);
}

// Counts into the caller's variable, so a test can read the number of updates without holding on
// to the component.
struct Counter : engine::Component {
  explicit Counter(int& n) : n_(n) {}
  void update(double) override { ++n_; }
  int& n_;
};

TEST(FramePass, CachedActivityFollowsEveryChangeOfTheTree) {
  struct Case {
    const char* what;
    // Receives the four objects that a case may switch or move; the leaf is left out because it
    // should only be affected through its ancestors.
    std::function<void(GameObject& grand, GameObject& parent, GameObject& child, GameObject& other)> change;
    bool child_active;
  } cases[] = {
      {"deactivate the grandparent", [](auto& g, auto&, auto&, auto&) { g.set_active(false); }, false},
      {"reactivate the grandparent while the child stays off",
       [](auto& g, auto&, auto& c, auto&) {
         g.set_active(false);
         c.set_active(false);
         // The child's own switch is still off, so turning the grandparent back on must not revive
         // it.
         g.set_active(true);
       },
       false},
      {"reparent under an inactive parent",
       [](auto&, auto&, auto& c, auto& o) {
         o.set_active(false);
         c.set_parent(&o);
       },
       false},
      {"reparent from under an inactive parent to an active one",
       [](auto& g, auto&, auto& c, auto& o) {
         g.set_active(false);
         // The old ancestor stays inactive, so the child becomes active only if its activity is
         // worked out again from the new parent.
         c.set_parent(&o);
       },
       true},
      {"make the child a root", [](auto& g, auto&, auto& c, auto&) {
         g.set_active(false);
         // A null parent makes the child a root, after which only its own switch counts.
         c.set_parent(nullptr);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w({.log_to_file = false});
    auto& grand = w.create_object("Grand");
    auto& parent = w.create_object("Parent", &grand);
    auto& child = w.create_object("Child", &parent);
    // The counter goes on the leaf, one level below the object that the cases move or switch. A
    // change that updated only the child and not what lies under it would show up in the update
    // count.
    auto& leaf = w.create_object("Leaf", &child);
    auto& other = w.create_object("Other");
    int updates = 0;
    leaf.add_component<Counter>(updates);
    c.change(grand, parent, child, other);
    // Starts from every root because a case may have moved the child to another tree or made it a
    // root itself.
    for (const auto& r : w.roots()) expect_cache_matches_walk(*r);
    EXPECT_EQ(child.active_in_hierarchy(), c.child_active);
    w.frame(0.01);
    EXPECT_EQ(updates, c.child_active ? 1 : 0);  // the pass follows the cache
  }
}

TEST(FramePass, ACallbackSeesTheWholeSubtreeAlreadyChanged) {
  World w({.log_to_file = false});
  auto& root = w.create_object("Root");
  auto& a = w.create_object("A", &root);
  auto& b = w.create_object("B", &root);
  struct Watcher : engine::Component {
    Watcher(GameObject& other, std::vector<bool>& seen) : other_(other), seen_(seen) {}
    // Records what a sibling's flag says at the moment of this callback.
    void on_disable() override { seen_.push_back(other_.active_in_hierarchy()); }
    GameObject& other_;
    std::vector<bool>& seen_;
  };
  std::vector<bool> seen;
  a.add_component<Watcher>(b, seen);
  root.set_active(false);
  // A comes before B under the root. If flags were changed and callbacks run in a single walk, B
  // would still read as active here. One entry also shows that the callback ran once.
  EXPECT_EQ(seen, std::vector<bool>{false});
}

// Logs its name each update, then runs `on_update` when set.
struct Named : engine::Component {
  Named(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void update(double) override {
    // The name is logged before the callback runs, so the log shows the order of the pass even
    // when the callback changes the world.
    log_.push_back(name_);
    // Calling an empty std::function throws, so the callback is checked first.
    if (on_update) on_update();
  }
  std::vector<std::string>& log_;
  std::string name_;
  std::function<void()> on_update;
};

// A component destroyed during a pass is skipped; one added during a pass runs from the next frame.
TEST(FramePass, DestroyedDuringAPassIsSkippedAndAddedRunsFromTheNextFrame) {
  World w({.log_to_file = false});
  std::vector<std::string> log;
  auto& first = w.create_object("First").add_component<Named>(log, "first");
  auto& second_obj = w.create_object("Second");
  second_obj.add_component<Named>(log, "second");
  // First was created earlier and so runs earlier, which means Second is destroyed while it is
  // still waiting for its turn in the same pass.
  first.on_update = [&] {
    second_obj.destroy();
    w.create_object("Third").add_component<Named>(log, "third");
    first.on_update = nullptr;
  };
  w.frame(0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  // Destroying and creating objects in the middle of a pass must leave the cached activity right
  // as well.
  for (const auto& r : w.roots()) expect_cache_matches_walk(*r);
  log.clear();
  w.frame(0.01);
  // Third joins now, and Second does not come back.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
}

// An object switched on during a pass runs in that pass when it comes later in the list, one
// switched off is skipped from then on, and later frames see the list as it now is.
TEST(FramePass, SwitchedOnDuringAPassRunsInItWhenLaterAndSwitchedOffIsSkipped) {
  World w({.log_to_file = false});
  std::vector<std::string> log;
  auto& early = w.create_object("Early");
  early.add_component<Named>(log, "early");
  auto& a = w.create_object("A").add_component<Named>(log, "a");
  auto& b_obj = w.create_object("B");
  b_obj.add_component<Named>(log, "b");
  auto& c_obj = w.create_object("C");
  c_obj.add_component<Named>(log, "c");
  auto& d_obj = w.create_object("D");
  d_obj.add_component<Named>(log, "d");
  // B keeps its place between A and C while off, as the later logs show: switched on again, it
  // runs in that place and not at the end.
  b_obj.set_active(false);
  w.frame(0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "a", "c", "d"}));
  // A switches B on (later: runs now), C off (later: skipped now) and Early off (done already).
  a.on_update = [&] {
    b_obj.set_active(true);
    c_obj.set_active(false);
    early.set_active(false);
    a.on_update = nullptr;
  };
  log.clear();
  w.frame(0.01);
  // Early still appears because it ran before A switched it off. B runs in this same pass, unlike
  // a newly added component, which waits for the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"early", "a", "b", "d"}));
  log.clear();
  w.frame(0.01);
  // Early is now missing too, and the order of the rest is unchanged.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
  // Switched between frames: the next pass sees it.
  c_obj.set_active(true);
  d_obj.set_active(false);
  log.clear();
  w.frame(0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(FramePass, AComponentAddedInItsOwnPhaseRunsFromTheNextFrame) {
  // One type overrides all three phases but reacts only to the one it was given, so the same test
  // body covers each phase.
  struct Spawner : engine::Component {
    Spawner(std::vector<std::string>& log, std::string phase) : log_(log), phase_(std::move(phase)) {}
    void fixed_update(double) override { note("fixed"); }
    void update(double) override { note("update"); }
    void late_update(double) override { note("late"); }
    void note(const std::string& phase) {
      if (phase != phase_) return;
      // The frame number in the entry tells in which frame a component ran. The first frame is
      // numbered 1, so the count has already gone up when the phases run.
      log_.push_back(name + ":" + phase + "@" + std::to_string(world().frame_count()));
      // Only the parent spawns, and only once; otherwise children would add further children and
      // the log would keep growing.
      if (name == "parent" && !spawned) {
        spawned = true;
        // The child starts with the default name "parent" and is renamed as soon as it is added.
        // It is passed the same phase, so it could run in the very pass that is under way.
        object().add_component<Spawner>(log_, phase_).name = "child";
      }
    }
    std::vector<std::string>& log_;
    std::string phase_;
    std::string name = "parent";
    bool spawned = false;
  };
  for (const std::string phase : {"fixed", "update", "late"}) {
    SCOPED_TRACE(phase);
    World w({.log_to_file = false});
    std::vector<std::string> log;
    w.create_object("S").add_component<Spawner>(log, phase);
    // The expected log allows exactly one fixed step per frame of 0.02 s, so changing this length
    // can break the "fixed" case.
    w.frame(0.02);
    w.frame(0.02);
    // The child is missing from frame 1, where it was added, and follows its parent in frame 2.
    EXPECT_EQ(log, (std::vector<std::string>{"parent:" + phase + "@1", "parent:" + phase + "@2", "child:" + phase + "@2"}));
  }
}

// However a type declares its override (public, protected, private, in a base between), the
// pass finds it.
struct PublicUpdate : engine::Component {
  explicit PublicUpdate(int& n) : n_(n) {}
  void update(double) override { ++n_; }
  int& n_;
};
class ProtectedUpdate : public engine::Component {
 public:
  explicit ProtectedUpdate(int& n) : n_(n) {}

 protected:
  void update(double) override { ++n_; }
  int& n_;
};
class PrivateUpdate : public engine::Component {
 public:
  explicit PrivateUpdate(int& n) : n_(n) {}

 private:
  void update(double) override { ++n_; }
  int& n_;
};
// Declares no update of its own, only takes over the constructors, so the override has to be found
// in the base class.
struct InheritedUpdate : ProtectedUpdate {
  using ProtectedUpdate::ProtectedUpdate;
};
struct NoUpdate : engine::Component {};

TEST(FramePass, EveryWayOfOverridingAPhaseIsFound) {
  // These are checked while compiling: a type's phases are known from the type alone, without an
  // object. A type that overrides none must give 0.
  static_assert(engine::PhaseProbe::mask<NoUpdate>() == 0);
  static_assert(engine::PhaseProbe::mask<PublicUpdate>() == engine::kPhaseUpdate);
  static_assert(engine::PhaseProbe::mask<PrivateUpdate>() == engine::kPhaseUpdate);
  static_assert(engine::PhaseProbe::mask<InheritedUpdate>() == engine::kPhaseUpdate);
  World w({.log_to_file = false});
  int n = 0;
  auto& o = w.create_object("O");
  o.add_component<PublicUpdate>(n);
  o.add_component<ProtectedUpdate>(n);
  o.add_component<PrivateUpdate>(n);
  o.add_component<InheritedUpdate>(n);
  o.add_component<NoUpdate>();
  w.frame(0.01);
  // Four components with an update each add one, and NoUpdate adds nothing. The run also covers
  // ProtectedUpdate, which has no check of its own above.
  EXPECT_EQ(n, 4);
}

TEST(FramePass, AHookMayRemoveItselfAndAddAnotherWhileItRuns) {
  World w({.log_to_file = false});
  std::vector<std::string> log;
  // The hook captures this variable by reference, because its id is known only once add_phase_hook
  // has returned. By the time a frame runs the hook, the id is in place.
  int self = 0;
  self = w.add_phase_hook(engine::FramePhase::tweens, [&](double) {
    log.push_back("self");
    w.remove_phase_hook(self);
    w.add_phase_hook(engine::FramePhase::tweens, [&](double) { log.push_back("added"); });
  });
  w.add_phase_hook(engine::FramePhase::tweens, [&](double) { log.push_back("later"); });
  w.frame(0.01);
  // Removing the running hook must not make the pass skip the one behind it, and a hook added
  // meanwhile waits for the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"self", "later"}));
  log.clear();
  w.frame(0.01);
  // The new hook goes to the end of the phase rather than into the place that was freed.
  EXPECT_EQ(log, (std::vector<std::string>{"later", "added"}));
}

// A rule that moves its object each frame, and a presentation-only follower that copies where it
// is after the frame's update.
struct Mover : engine::Component {
  // One unit a frame makes x equal to the number of frames run, which the tests below rely on.
  void update(double) override { object().transform().local_position.x += 1; }
};
struct Follower : engine::Component {
  // Marking itself as presentation-only is what allows fast-forward to leave its passes out.
  explicit Follower(GameObject& target) : target_(target) { presentation_only(); }
  void late_update(double) override {
    ++runs;
    // Copies the position instead of adding to it, so a single run at the end gives the same
    // result as running every frame. `runs` tells the two apart.
    seen_x = target_.transform().local_position.x;
  }
  GameObject& target_;
  int runs = 0;
  double seen_x = 0;
};

TEST(FramePass, FastForwardLeavesPresentationBehindUntilTheRunEndsOrSomethingReads) {
  struct Case {
    const char* what;
    bool fast_forward;
    std::function<void(World&)> run;
    // How often the follower should have run over the ten frames; its final picture must be the
    // same in all cases.
    int follower_runs;
  } cases[] = {
      {"run_for, every pass", false, [](World& w) { w.run_for(10 * 0.01, 0.01); }, 10},
      {"run_for, fast-forward: only its last frame", true, [](World& w) { w.run_for(10 * 0.01, 0.01); }, 1},
      {"run_until, fast-forward: caught up at its end", true,
       [](World& w) { w.run_until([&] { return w.frame_count() == 10; }, 100, 0.01); }, 1},
      {"single frames always run everything", true,
       [](World& w) {
         // Frames asked for one by one are not a run with an end to catch up at, so even with
         // fast-forward each one runs the follower.
         for (int i = 0; i < 10; ++i) w.frame(0.01);
       },
       10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w({.log_to_file = false});
    w.set_fast_forward(c.fast_forward);
    auto& target = w.create_object("target");
    target.add_component<Mover>();
    auto& follower = w.create_object("widget").add_component<Follower>(target);
    c.run(w);
    EXPECT_EQ(w.frame_count(), 10);
    EXPECT_EQ(follower.runs, c.follower_runs);
    EXPECT_EQ(follower.seen_x, 10) << "the widget shows the last frame either way";
    // Presenting would run whatever is still owed, so an unchanged count proves that the run had
    // already caught up.
    w.present();
    EXPECT_EQ(follower.runs, c.follower_runs) << "nothing was left behind";
  }

  // Stopped early by a quit: the run still ends caught up.
  World w({.log_to_file = false});
  w.set_fast_forward(true);
  auto& target = w.create_object("target");
  target.add_component<Mover>();
  struct Quitter : engine::Component {
    void update(double) override {
      // Asks to quit in the fourth of the 100 frames that run_for would otherwise play.
      if (++frames == 4) world().request_quit();
    }
    int frames = 0;
  };
  target.add_component<Quitter>();
  auto& follower = w.create_object("widget").add_component<Follower>(target);
  w.run_for(1.0, 0.01);
  EXPECT_EQ(w.frame_count(), 4);
  EXPECT_EQ(follower.runs, 1);
  // The follower's one run comes after the fourth update, so it sees the position of the frame the
  // run stopped on.
  EXPECT_EQ(follower.seen_x, 4);
}

}  // namespace
