/*
 * Runs coroutines on a host component and checks when they resume, in what order, and what ends
 * them early. A routine runs inside start_routine up to its first wait, and World::frame then
 * resumes those that are due. The tests count resumes or log them, so an exact number of frames
 * maps to an exact result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace {

using engine::Routine;
using engine::World;

struct Host : engine::Component {};

// The counter is a reference kept in the suspended coroutine, so it must still exist whenever the
// routine resumes. It goes up after a wait has ended, so it equals the number of waits completed.
Routine count_waits(int& done, int n, double seconds) {
  for (int i = 0; i < n; ++i) {
    co_await engine::wait_seconds(seconds);
    ++done;
  }
}

TEST(Routine, AShortWaitStillLastsAFrame) {
  World w;
  auto& host = w.create_object("H").add_component<Host>();
  int done = 0;
  host.start_routine(count_waits(done, 25, 0.01));
  const auto start = w.frame_count();
  int frames = 0;
  // The limit of 1000 frames ends the loop if a routine never finishes, so the test fails rather
  // than hangs.
  while (done < 25 && frames < 1000) {
    w.frame(1.0);  // long frames: time alone would finish every wait at once
    ++frames;
  }
  EXPECT_EQ(done, 25);
  EXPECT_GE(w.frame_count() - start, 25);
  EXPECT_EQ(frames, 25);
}

TEST(Routine, WaitsFollowScaledTimeAndResumeInOrder) {
  World w;
  auto& host = w.create_object("H").add_component<Host>();
  std::vector<int> order;
  // The lambda captures nothing and takes what it needs as parameters. Parameters are stored in
  // the coroutine's own frame, while captures would stay in the lambda object and could be gone
  // when the routine resumes.
  auto r = [](std::vector<int>& out, int id, double s) -> Routine {
    co_await engine::wait_seconds(s);
    out.push_back(id);
  };
  host.start_routine(r(order, 1, 0.5));
  host.start_routine(r(order, 2, 0.1));
  w.run_for(0.2, 0.05);
  EXPECT_EQ(order, (std::vector<int>{2}));
  w.clock().set_time_scale(0.0);
  w.run_for(1.0, 0.05);
  EXPECT_EQ(order.size(), 1u);  // frozen time holds scaled waits
  w.clock().set_time_scale(1.0);
  // 0.2 s of scaled time had passed before the freeze, so 0.35 s more gives 0.55 s, one step
  // beyond the 0.5 s wait.
  w.run_for(0.35, 0.05);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

Routine inner(std::vector<std::string>& log) {
  log.push_back("inner-start");
  co_await engine::next_frame();
  log.push_back("inner-end");
}

Routine outer(std::vector<std::string>& log) {
  log.push_back("outer-start");
  co_await inner(log);
  log.push_back("outer-after-inner");
  co_await engine::end_of_frame();
  log.push_back("outer-end");
}

TEST(Routine, NestedRoutinesAndEndOfFrame) {
  World w;
  auto& host = w.create_object("H").add_component<Host>();
  std::vector<std::string> log;
  host.start_routine(outer(log), "outer");
  EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start"}));  // runs at once to its first wait
  EXPECT_TRUE(host.is_routine_running("outer"));
  w.frame(0.016);
  // One frame carries the whole chain: inner resumes and ends, outer goes on in the same frame,
  // and its end_of_frame wait is met before frame() returns.
  EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-after-inner", "outer-end"}));
  EXPECT_FALSE(host.is_routine_running("outer"));
}

TEST(Routine, StoppedByNameByDestructionAndByDeactivation) {
  World w;
  auto& obj = w.create_object("H");
  auto& host = obj.add_component<Host>();
  int a = 0, b = 0, c = 0;
  // A zero wait still costs one frame, so these counters go up by one per frame and serve as frame
  // counts.
  host.start_routine(count_waits(a, 100, 0.0), "a");
  host.start_routine(count_waits(b, 100, 0.0), "b");
  w.frame(0.02);
  host.stop_routine("a");
  w.frame(0.02);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  obj.set_active(false);
  // Deactivation ended the routine for good; switching the object back on does not resume it, and
  // b stays at 2.
  obj.set_active(true);
  w.frame(0.02);
  EXPECT_EQ(b, 2);

  host.start_routine(count_waits(c, 100, 0.0), "c");
  obj.destroy();
  w.frame(0.02);
  w.frame(0.02);
  // The object was destroyed before the first wait could end, so c was never raised.
  EXPECT_EQ(c, 0);
  EXPECT_EQ(w.routines().count(), 0u);
}

TEST(Routine, AnErrorEndsOnlyThatRoutineAndIsLogged) {
  World w;
  auto& host = w.create_object("H").add_component<Host>();
  auto bad = []() -> Routine {
    // The wait comes first so that the exception is thrown while the world resumes the routine,
    // not inside start_routine. frame() returns normally and the message ends up in the world's
    // log.
    co_await engine::next_frame();
    throw std::runtime_error("boom");
  };
  host.start_routine(bad(), "bad");
  w.frame(0.02);
  EXPECT_FALSE(host.is_routine_running("bad"));
  EXPECT_TRUE(w.log().contains("boom"));
}

TEST(Routine, InvokeByNameAndCancel) {
  World w;
  auto& host = w.create_object("H").add_component<Host>();
  int fired = 0;
  host.invoke("Active_AD", 0.5, [&] { ++fired; });
  host.invoke("Other", 0.5, [&] { fired += 10; });
  EXPECT_TRUE(host.is_invoking("Active_AD"));
  host.cancel_invoke("Active_AD");
  w.run_for(1.0, 0.05);
  // The two callbacks add different amounts, so 10 can only mean that the cancelled one never ran
  // and the other ran once.
  EXPECT_EQ(fired, 10);
}

// Routines due together resume in the order they were started, also when they reached the
// shared wake-up time by different waits (and so entered the timer queue at different times).
TEST(Routine, ManyRoutinesSharingAWakeUpTimeResumeInStartOrder) {
  World w;
  auto& host = w.create_object("H").add_component<Host>();
  std::vector<int> order;
  auto once = [](std::vector<int>& out, int id) -> Routine {
    co_await engine::wait_seconds(1.0);
    out.push_back(id);
  };
  auto twice = [](std::vector<int>& out, int id) -> Routine {
    co_await engine::wait_seconds(0.5);
    co_await engine::wait_seconds(0.5);
    out.push_back(id);
  };
  // Ids divisible by 3 wait twice for half a second and so queue their second wait at t = 0.5,
  // after the others queued theirs. Ordering by time of queueing would put them last.
  for (int id = 0; id < 200; ++id) host.start_routine(id % 3 ? once(order, id) : twice(order, id));
  for (int i = 0; i < 3; ++i) w.frame(0.25);  // quarters add up exactly
  EXPECT_TRUE(order.empty());
  w.frame(0.25);  // t = 1.0: all due in this frame
  std::vector<int> expected(200);
  for (int i = 0; i < 200; ++i) expected[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(order, expected);
}

TEST(Routine, RoutineOnAnInactiveObjectDoesNotStart) {
  World w;
  auto& obj = w.create_object("H");
  auto& host = obj.add_component<Host>();
  obj.set_active(false);
  int n = 0;
  // A refused start returns 0 in place of a routine id.
  EXPECT_EQ(host.start_routine(count_waits(n, 1, 0.0)), 0u);
  EXPECT_EQ(w.routines().count(), 0u);
}

}  // namespace
