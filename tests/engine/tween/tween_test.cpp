#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/ui.h"
#include "engine/core/world.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenManager;
using engine::Vec3;
using engine::World;

// A widget with an alpha, as an image or a label would offer it.
struct FakeWidget : engine::AlphaTarget, engine::FillTarget {
  double a = 1, fill_value = 0;
  double alpha() const override { return a; }
  void set_alpha(double v) override { a = v; }
  double fill_amount() const override { return fill_value; }
  void set_fill_amount(double v) override { fill_value = v; }
};

void run_frames(World& w, int n, double dt) {
  for (int i = 0; i < n; ++i) w.frame(dt);
}

// The toast: panel at 0.8 and text at 1 at once, both held 1.2 s, then faded over 0.75 s; the
// message canvas goes off when the panel's fade ends. A new toast restarts the timing.
struct Toast {
  World& w;
  FakeWidget panel, text;
  bool canvas_on = false;
  void show() {
    engine::kill_tweens(w, &panel);
    engine::kill_tweens(w, &text);
    canvas_on = true;
    panel.a = 0.8;
    text.a = 1;
    engine::fade(w, panel, 0, 0.75).set_delay(1.2).set_ease(Ease::linear).on_complete([this] { canvas_on = false; });
    engine::fade(w, text, 0, 0.75).set_delay(1.2).set_ease(Ease::linear);
  }
};

TEST(Tween, ToastIsHeldThenFadedAndGoneAtTheRightFrame) {
  World w;
  Toast toast{w};
  toast.show();
  struct Step {
    int frame;  // frames of 0.05 s since the toast was shown
    double panel, text;
    bool canvas_on;
  };
  const Step steps[] = {
      {1, 0.8, 1, true},     {24, 0.8, 1, true},   // held for 1.2 s
      {30, 0.48, 0.6, true},                         // 0.3 s into the fade
      {38, 0.8 / 15, 1.0 / 15, true},                // one frame before the end
      {39, 0, 0, false},                             // gone 1.95 s after the call
      {45, 0, 0, false},
  };
  int at = 0;
  for (const auto& s : steps) {
    run_frames(w, s.frame - at, 0.05);
    at = s.frame;
    SCOPED_TRACE("frame " + std::to_string(s.frame));
    EXPECT_NEAR(toast.panel.a, s.panel, 1e-9);
    EXPECT_NEAR(toast.text.a, s.text, 1e-9);
    EXPECT_EQ(toast.canvas_on, s.canvas_on);
  }
  EXPECT_EQ(TweenManager::of(w).active_count(), 0u);
}

TEST(Tween, ASecondToastReplacesTheFirstAndRestartsItsTiming) {
  World w;
  Toast toast{w};
  toast.show();
  run_frames(w, 10, 0.05);
  toast.show();  // 0.5 s later
  run_frames(w, 29, 0.05);
  EXPECT_TRUE(toast.canvas_on);  // the first toast's end (at 1.95 s) came and went unseen
  EXPECT_NEAR(toast.panel.a, 0.8 * (1 - 0.25 / 0.75), 1e-9);
  run_frames(w, 9, 0.05);
  EXPECT_TRUE(toast.canvas_on);
  EXPECT_GT(toast.panel.a, 0);
  run_frames(w, 1, 0.05);  // 1.95 s after the second call
  EXPECT_FALSE(toast.canvas_on);
  EXPECT_EQ(TweenManager::of(w).active_count(), 0u);
}

TEST(Tween, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    int cycles;
    double time;
    double y;
    bool done;
  };
  // Local y from 0 to 10 in 1 s, linear.
  const Case cases[] = {
      {LoopType::yoyo, 3, 0.5, 5, false},    {LoopType::yoyo, 3, 1.0, 10, false},
      {LoopType::yoyo, 3, 1.25, 7.5, false}, {LoopType::yoyo, 3, 2.0, 0, false},
      {LoopType::yoyo, 3, 2.5, 5, false},    {LoopType::yoyo, 3, 3.0, 10, true},   // odd count ends at the end
      {LoopType::yoyo, 2, 2.0, 0, true},     {LoopType::yoyo, 2, 5.0, 0, true},    // even count ends at the start
      {LoopType::restart, 3, 1.25, 2.5, false}, {LoopType::restart, 3, 2.5, 5, false},
      {LoopType::restart, 3, 3.0, 10, true},
      {LoopType::yoyo, engine::kEndless, 100.5, 5, false},
      {LoopType::yoyo, engine::kEndless, 101.25, 7.5, false},
      {LoopType::restart, engine::kEndless, 100.25, 2.5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cycles) + (c.type == LoopType::yoyo ? " yoyo at " : " restart at ") +
                 std::to_string(c.time));
    World w;
    auto& arrow = w.create_object("Arrow");
    bool done = false;
    engine::move_local_y(arrow, 10, 1.0).set_ease(Ease::linear).set_loops(c.cycles, c.type).on_complete([&] {
      done = true;
    });
    run_frames(w, static_cast<int>(std::lround(c.time / 0.05)), 0.05);
    EXPECT_NEAR(arrow.transform().local_position.y, c.y, 1e-6);
    EXPECT_EQ(done, c.done);
  }
}

TEST(Tween, GuideArrowBobsFifteenTimesThenHides) {
  World w;
  auto& arrow = w.create_object("GuideArrow");
  arrow.transform().local_position = {0, 125, 0};
  engine::move_local_y(arrow, 80, 0.7).set_ease(Ease::linear).set_loops(15, LoopType::yoyo).on_complete([&] {
    arrow.set_active(false);
  });
  run_frames(w, 209, 0.05);  // 10.45 s
  EXPECT_TRUE(arrow.active_self());
  arrow.set_active(false);  // hiding the arrow does not stop its tween...
  arrow.set_active(true);
  run_frames(w, 1, 0.05);   // ...which ends at 15 x 0.7 = 10.5 s at the far end
  EXPECT_FALSE(arrow.active_self());
  EXPECT_NEAR(arrow.transform().local_position.y, 80, 1e-9);
}

TEST(Tween, KillStopsWithOrWithoutCompleting) {
  struct Case {
    bool complete_first;
    double x;
    int completed, killed;
  };
  const Case cases[] = {{false, 5, 0, 1}, {true, 10, 1, 1}};
  for (const auto& c : cases) {
    World w;
    auto& obj = w.create_object("Guest");
    int completed = 0, killed = 0;
    engine::move_x(obj, 10, 1).set_ease(Ease::linear).on_complete([&] { ++completed; }).on_kill([&] { ++killed; });
    run_frames(w, 5, 0.1);
    EXPECT_EQ(engine::kill_tweens(obj, c.complete_first), 1);
    EXPECT_NEAR(obj.position().x, c.x, 1e-9);
    run_frames(w, 10, 0.1);
    EXPECT_NEAR(obj.position().x, c.x, 1e-9);  // nothing moves it any more
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(killed, c.killed);
    EXPECT_FALSE(TweenManager::of(w).is_tweening(&obj));
  }
}

TEST(Tween, KillingATargetEndsTheSequencesThatMoveIt) {
  World w;
  auto& a = w.create_object("A");
  auto& b = w.create_object("B");
  auto& tweens = TweenManager::of(w);
  bool seq_done = false;
  tweens.sequence().append(engine::move_x(b, 1, 1)).append(engine::scale(a, 2, 1)).on_complete([&] { seq_done = true; });
  auto other = engine::move_y(b, 5, 1);
  EXPECT_TRUE(tweens.is_tweening(&a));
  EXPECT_EQ(tweens.kill(&a), 1);  // the sequence, which holds a step on a
  EXPECT_TRUE(other.active());   // b's own tween runs on
  run_frames(w, 25, 0.1);
  EXPECT_FALSE(seq_done);
  EXPECT_FALSE(other.active());
  EXPECT_DOUBLE_EQ(a.transform().local_scale.x, 1);
}

TEST(Tween, TweensOfADestroyedObjectDropOutSilently) {
  World w;
  auto& obj = w.create_object("Pickup");
  auto* child = &w.create_object("Sparkle", &obj);
  bool called = false;
  engine::jump(*child, {1, 0, 0}, 0.6, 1, 0.6).on_complete([&] { called = true; });
  auto seq = TweenManager::of(w).sequence();
  seq.append(engine::scale(*child, 2, 0.3)).append_callback([&] { called = true; });
  run_frames(w, 2, 0.1);
  obj.destroy();
  run_frames(w, 10, 0.1);
  EXPECT_FALSE(called);
  EXPECT_EQ(TweenManager::of(w).active_count(), 0u);
  seq.complete();  // a handle that outlives its object is harmless
  seq.kill();
}

TEST(Tween, SequencesRunStepsInTurnWithCallbacksBetween) {
  World w;
  auto& icon = w.create_object("Icon_Apple");
  std::vector<std::string> log;
  // The punch on a HUD icon: size - 0.1 at once, then size + 0.1 in 0.15 s, then size in 0.15 s.
  TweenManager::of(w)
      .sequence()
      .append(engine::scale(icon, 0.65, 0))
      .append_callback([&] { log.push_back("shrunk"); })
      .append(engine::scale(icon, 0.85, 0.15).set_ease(Ease::linear))
      .append_callback([&] { log.push_back("grown"); })
      .append(engine::scale(icon, 0.75, 0.15).set_ease(Ease::linear))
      .on_complete([&] { log.push_back("done"); });
  struct Step {
    int frames;  // of 0.025 s
    double scale;
    std::size_t logged;
  };
  const Step steps[] = {{1, 0.65 + 0.2 / 6, 1}, {3, 0.75, 1}, {6, 0.85, 2}, {9, 0.8, 2}, {12, 0.75, 3}, {20, 0.75, 3}};
  int at = 0;
  for (const auto& s : steps) {
    run_frames(w, s.frames - at, 0.025);
    at = s.frames;
    SCOPED_TRACE(s.frames);
    EXPECT_NEAR(icon.transform().local_scale.x, s.scale, 1e-9);
    EXPECT_EQ(log.size(), s.logged);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"shrunk", "grown", "done"}));
}

TEST(Tween, SequencesInsertJoinAndLoopForever) {
  World w;
  auto& bubble = w.create_object("Bubble");
  auto& shadow = w.create_object("Shadow");
  int loops_seen = 0;
  // A speech bubble's endless beat: 1 at once, 0.9 in 0.3 s, 1.1 in 0.6 s, 1 in 0.2 s.
  TweenManager::of(w)
      .sequence()
      .append(engine::scale(bubble, 1, 0))
      .append(engine::scale(bubble, 0.9, 0.3).set_ease(Ease::linear))
      .join(engine::move_local_x(shadow, 3, 0.3).set_ease(Ease::linear))
      .append(engine::scale(bubble, 1.1, 0.6).set_ease(Ease::out_elastic))
      .append(engine::scale(bubble, 1, 0.2).set_ease(Ease::linear))
      .insert_callback(0, [&] { ++loops_seen; })
      .set_loops(engine::kEndless);
  run_frames(w, 3, 0.1);
  EXPECT_NEAR(bubble.transform().local_scale.x, 0.9, 1e-9);
  EXPECT_NEAR(shadow.transform().local_position.x, 3, 1e-9);
  run_frames(w, 8, 0.1);  // 1.1 s: one beat done and the next begun
  EXPECT_NEAR(bubble.transform().local_scale.x, 1, 1e-9);
  EXPECT_EQ(loops_seen, 2);
  run_frames(w, 2, 0.1);  // 0.2 s into the second beat
  EXPECT_NEAR(bubble.transform().local_scale.x, 1 - 0.1 * 2 / 3, 1e-9);
  EXPECT_NEAR(shadow.transform().local_position.x, 2, 1e-9);  // rewound to 0 with the beat, then moving again
  EXPECT_EQ(loops_seen, 2);
  EXPECT_EQ(engine::kill_tweens(bubble), 1);
}

TEST(Tween, SequencesNestAndPlayBackAndForth) {
  World w;
  auto& obj = w.create_object("Camera");
  auto& tweens = TweenManager::of(w);
  auto inner = tweens.sequence();
  inner.append(engine::move_local_x(obj, 10, 1).set_ease(Ease::linear))
      .append(engine::move_local_y(obj, 4, 1).set_relative().set_ease(Ease::linear));
  bool done = false;
  tweens.sequence().append_interval(0.5).append(inner).set_loops(2, LoopType::yoyo).on_complete([&] { done = true; });
  struct Step {
    int frames;  // of 0.1 s
    double x, y;
    bool done;
  };
  const Step steps[] = {
      {5, 0, 0, false},   {10, 5, 0, false},  {15, 10, 0, false}, {20, 10, 2, false},
      {25, 10, 4, false},  // forward pass over; now back
      {30, 10, 2, false}, {35, 10, 0, false}, {40, 5, 0, false},  {45, 0, 0, false}, {50, 0, 0, true},
  };
  int at = 0;
  for (const auto& s : steps) {
    run_frames(w, s.frames - at, 0.1);
    at = s.frames;
    SCOPED_TRACE(s.frames);
    EXPECT_NEAR(obj.transform().local_position.x, s.x, 1e-9);
    EXPECT_NEAR(obj.transform().local_position.y, s.y, 1e-9);
    EXPECT_EQ(done, s.done);
  }
}

TEST(Tween, DelaysReadTheStartValueWhenTheyEnd) {
  World w;
  auto& flyer = w.create_object("Flyer");
  engine::move(flyer, {10, 0, 0}, 1).set_delay(0.5).set_ease(Ease::linear);
  run_frames(w, 4, 0.1);
  flyer.set_position({4, 0, 0});  // moved by something else before the delay ends
  run_frames(w, 6, 0.1);          // 0.5 s into the move
  EXPECT_NEAR(flyer.position().x, 7, 1e-9);
  run_frames(w, 5, 0.1);
  EXPECT_NEAR(flyer.position().x, 10, 1e-9);
}

TEST(Tween, FollowsScaledTimeUnlessToldNotTo) {
  World w;
  FakeWidget scaled, real;
  engine::fade(w, scaled, 0, 1).set_ease(Ease::linear);
  engine::fade(w, real, 0, 1).set_ease(Ease::linear).set_ignore_time_scale();
  w.clock().set_time_scale(0.5);
  run_frames(w, 5, 0.1);
  EXPECT_NEAR(scaled.a, 0.75, 1e-9);
  EXPECT_NEAR(real.a, 0.5, 1e-9);
}

struct Starter : engine::Component {
  FakeWidget widget;
  bool started_tween = false;
  void update(double) override {
    if (started_tween) return;
    started_tween = true;
    widget.a = 1;
    engine::fade(world(), widget, 0, 0.1).set_ease(Ease::linear);
  }
};

TEST(Tween, ATweenMadeDuringAFrameStartsInThatFrameWithNoTimePassed) {
  World w;
  auto& s = w.create_object("S").add_component<Starter>();
  w.frame(0.05);
  EXPECT_TRUE(s.started_tween);
  EXPECT_DOUBLE_EQ(s.widget.a, 1);
  w.frame(0.05);
  EXPECT_NEAR(s.widget.a, 0.5, 1e-9);
  w.frame(0.05);
  EXPECT_NEAR(s.widget.a, 0, 1e-9);
}

TEST(Tween, JumpsArcOverTheStraightLine) {
  struct Case {
    int jumps;
    double time;
    Vec3 at;
  };
  // From (0,0) to (4,-2) with height 1 in 1 s, linear.
  const Case cases[] = {
      {1, 0.5, {2, -1 + 1, 0}},      {1, 0.25, {1, -0.5 + 0.75, 0}}, {1, 1.0, {4, -2, 0}},
      {2, 0.25, {1, -0.5 + 1, 0}},   {2, 0.5, {2, -1, 0}},           {2, 1.0, {4, -2, 0}},
  };
  for (const auto& c : cases) {
    World w;
    auto& drop = w.create_object("Drop_Apple");
    engine::jump(drop, {4, -2, 0}, 1, c.jumps, 1).set_ease(Ease::linear);
    run_frames(w, static_cast<int>(std::lround(c.time / 0.05)), 0.05);
    EXPECT_NEAR(drop.position().x, c.at.x, 1e-9) << c.jumps << " at " << c.time;
    EXPECT_NEAR(drop.position().y, c.at.y, 1e-9) << c.jumps << " at " << c.time;
  }
}

TEST(Tween, PathsPassThroughTheirPointsAtAnEvenSpeed) {
  World w;
  auto& walker = w.create_object("Guest");
  engine::PathOptions straight;
  straight.type = engine::PathType::linear;
  // Two unit legs at 1 unit per second.
  bool done = false;
  engine::move_path(walker, {{1, 0, 0}, {1, 1, 0}}, 1, straight)
      .set_speed_based()
      .set_ease(Ease::linear)
      .on_complete([&] { done = true; });
  run_frames(w, 10, 0.05);
  EXPECT_NEAR(walker.position().x, 0.5, 1e-9);
  run_frames(w, 10, 0.05);
  EXPECT_NEAR(walker.position().x, 1, 1e-9);
  EXPECT_NEAR(walker.position().y, 0, 1e-9);
  run_frames(w, 19, 0.05);
  EXPECT_FALSE(done);
  run_frames(w, 1, 0.05);
  EXPECT_TRUE(done);
  EXPECT_EQ(walker.position(), (Vec3{1, 1, 0}));

  // The smooth curve goes through every point it is given.
  auto& curved = w.create_object("Guest2");
  const std::vector<Vec3> points{{2, 1, 0}, {4, 0, 0}, {6, 1, 0}};
  std::vector<Vec3> seen;
  auto t = engine::move_path(curved, points, 3).set_ease(Ease::linear);
  for (int i = 0; i < 60 && t.active(); ++i) {
    w.frame(0.05);
    seen.push_back(curved.position());
  }
  for (const Vec3& p : points) {
    double best = 1e9;
    for (const Vec3& s : seen) best = std::min(best, std::hypot(s.x - p.x, s.y - p.y));
    EXPECT_LT(best, 0.15) << p.x;
  }
  EXPECT_EQ(curved.position(), (Vec3{6, 1, 0}));
}

TEST(Tween, RotatesTheShortWayOrTheFullWay) {
  struct Case {
    double from, to;
    engine::RotateMode mode;
    double mid, end;
  };
  const Case cases[] = {
      {350, 10, engine::RotateMode::short_way, 360, 370},
      {10, 350, engine::RotateMode::short_way, 0, -10},
      {0, -1260, engine::RotateMode::full_way, -630, -1260},
      {0, 720, engine::RotateMode::short_way, 0, 0},
  };
  for (const auto& c : cases) {
    World w;
    auto& wheel = w.create_object("Wheel");
    wheel.transform().local_rotation_z = c.from;
    engine::rotate_z(wheel, c.to, 1, c.mode).set_ease(Ease::linear);
    run_frames(w, 10, 0.05);
    EXPECT_NEAR(wheel.transform().local_rotation_z, c.mid, 1e-9) << c.from << " to " << c.to;
    run_frames(w, 10, 0.05);
    EXPECT_NEAR(wheel.transform().local_rotation_z, c.end, 1e-9) << c.from << " to " << c.to;
  }
}

TEST(Tween, ScalesUniformlyOrPerAxisAndFillsImages) {
  World w;
  auto& obj = w.create_object("Bubble");
  FakeWidget gauge;
  engine::scale(obj, Vec3{0.7, 0.7, 0}, 5);  // the default ease
  engine::fill(w, gauge, 1, 1).set_ease(Ease::linear);
  run_frames(w, 10, 0.05);
  EXPECT_NEAR(gauge.fill_value, 0.5, 1e-9);
  const double p = engine::ease_value(engine::kDefaultEase, 0.1);
  EXPECT_NEAR(obj.transform().local_scale.x, 1 + (0.7 - 1) * p, 1e-9);
  EXPECT_NEAR(obj.transform().local_scale.z, 1 - p, 1e-9);
  run_frames(w, 90, 0.05);
  EXPECT_EQ(obj.transform().local_scale, (Vec3{0.7, 0.7, 0}));
  EXPECT_DOUBLE_EQ(gauge.fill_value, 1);
}

TEST(Tween, FadesAndFillsWidgetComponentsAndDiesWithThem) {
  World w;
  auto& panel_obj = w.create_object("Panel");
  auto& image = panel_obj.add_component<engine::Image>();
  auto& label = w.create_object("Message", &panel_obj).add_component<engine::Label>();
  image.set_alpha(0.8);
  image.set_fill_amount(0);
  engine::fade(image, 0, 1).set_ease(Ease::linear);
  engine::fill(image, 1, 1).set_ease(Ease::linear);
  engine::fade(label, 0, 2).set_ease(Ease::linear);
  run_frames(w, 5, 0.1);
  EXPECT_NEAR(image.alpha(), 0.4, 1e-9);
  EXPECT_NEAR(image.fill_amount(), 0.5, 1e-9);
  EXPECT_NEAR(label.alpha(), 0.75, 1e-9);
  EXPECT_EQ(engine::kill_tweens(w, &image), 2);  // the widget's own tweens, not the label's
  EXPECT_TRUE(TweenManager::of(w).is_tweening(&label));
  panel_obj.destroy();
  run_frames(w, 1, 0.1);
  EXPECT_EQ(TweenManager::of(w).active_count(), 0u);
}

TEST(Ease, NamedCurvesStartAtZeroEndAtOneAndBendAsNamed) {
  struct Case {
    Ease ease;
    double half;
  };
  const Case cases[] = {
      {Ease::linear, 0.5},
      {Ease::out_quad, 0.75},
      {Ease::in_quint, 1.0 / 32},
      {Ease::out_expo, 1 - 1.0 / 32},
      {Ease::out_circ, std::sqrt(0.75)},
      {Ease::out_elastic, 1 + 1.0 / 32 * 0.5},
      {Ease::in_out_cubic, 0.5},
      {Ease::in_expo, 1.0 / 32},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(engine::ease_value(c.ease, 0), 0);
    EXPECT_DOUBLE_EQ(engine::ease_value(c.ease, 1), 1);
    EXPECT_NEAR(engine::ease_value(c.ease, 0.5), c.half, 1e-9) << static_cast<int>(c.ease);
  }
  EXPECT_EQ(engine::kDefaultEase, Ease::out_quad);
}

TEST(Tween, DelayedCallsAndCallbacksMayStartAndKillTweens) {
  World w;
  auto& obj = w.create_object("Flyer");
  auto& tweens = TweenManager::of(w);
  int stage = 0;
  // Stage 1 jumps out; its completion starts stage 2, which flies to the icon.
  engine::jump(obj, {1, 1, 0}, 0.6, 1, 0.6).set_ease(Ease::linear).on_complete([&] {
    stage = 1;
    engine::move(obj, {5, 5, 0}, 0.6).set_ease(Ease::linear).on_complete([&] { stage = 2; });
  });
  bool fired = false;
  tweens.delayed_call(0.3, [&] {
    fired = true;
    tweens.kill(&obj, true);  // completes stage 1 from inside the tween phase
  });
  run_frames(w, 3, 0.1);
  EXPECT_TRUE(fired);
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(obj.position(), (Vec3{1, 1, 0}));
  run_frames(w, 6, 0.1);
  EXPECT_EQ(stage, 2);
  EXPECT_NEAR(obj.position().x, 5, 1e-9);
}

// Kills between frames, as a set-up that starts and ends tweens many times over does: each
// call counts only the live tweens, ends them with or without completing, and keeps the ones
// their callbacks start, which then run on the next frame.
TEST(Tween, KillAllBetweenFramesEndsOnlyTheLiveAndKeepsWhatCallbacksStart) {
  World w;
  auto& tweens = TweenManager::of(w);
  auto& obj = w.create_object("Apple");
  int completed = 0, killed = 0;
  for (int round = 0; round < 3000; ++round) {
    engine::move_x(obj, 10, 1).on_complete([&] { ++completed; }).on_kill([&] { ++killed; });
    engine::move_y(obj, 10, 1).on_complete([&] { ++completed; }).on_kill([&] { ++killed; });
    ASSERT_EQ(tweens.kill_all(round % 2 == 1), 2) << "round " << round;
    ASSERT_EQ(tweens.active_count(), 0u);
  }
  EXPECT_EQ(completed, 3000);
  EXPECT_EQ(killed, 6000);
  EXPECT_EQ(tweens.kill_all(), 0);

  // A completion started by kill_all starts the next step, which kill_all leaves running.
  obj.set_position({0, 0, 0});
  engine::move_x(obj, 10, 1).on_complete([&] { engine::move_y(obj, 4, 0.2).set_ease(Ease::linear); });
  EXPECT_EQ(tweens.kill_all(true), 1);
  EXPECT_NEAR(obj.position().x, 10, 1e-9);
  EXPECT_EQ(tweens.active_count(), 1u);
  run_frames(w, 3, 0.1);
  EXPECT_NEAR(obj.position().y, 4, 1e-9);
  EXPECT_EQ(tweens.active_count(), 0u);

  // From inside a frame's tween phase: the caller's own tween and the others end.
  engine::move_x(obj, 0, 1);
  int calls = 0;
  tweens.delayed_call(0.1, [&] { calls += tweens.kill_all(); });
  run_frames(w, 2, 0.1);
  EXPECT_EQ(calls, 2);  // the move and the call itself
  EXPECT_EQ(tweens.active_count(), 0u);
}

}  // namespace
