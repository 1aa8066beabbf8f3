#pragma once
// Routines: C++20 coroutines that wait and resume on the main thread.
//
//   engine::Routine Fade(World& w) {
//     co_await w.wait_seconds(0.5);   // resumes in the routine phase of a later frame
//     co_await engine::next_frame();  // exactly one frame later
//     co_await engine::end_of_frame();
//     co_await Other(w);              // runs a nested routine to its end
//   }
//   component.start_routine(Fade(world), "fade");
//
// A routine starts running at start_routine() up to its first wait (like a timed sequence
// starting at once). Every wait lasts at least one frame. A routine belongs to its component
// (or to the world for scene-less routines) and is ended with it.
//
// Routines that wait for time sit in a queue ordered by wake-up time, so a frame looks only at
// those due; routines waiting for the next frame, a condition or the end of the frame sit in
// their own lists. Routines due in the same phase resume in the order they were started.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Clock;
class Log;
using RoutineId = unsigned long long;

enum class WaitKind { none, next_frame, seconds, realtime_seconds, end_of_frame, until, done };

struct RoutineEntry;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }
  bool valid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine inside a routine runs it as a nested step.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
  };
  Awaiter operator co_await() && { return Awaiter{handle_}; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a running routine waits for; owned by the scheduler.
class RoutineScheduler;

struct RoutineEntry {
  RoutineScheduler* scheduler = nullptr;
  RoutineId id = 0;
  Component* owner = nullptr;
  std::string name;
  Routine root;
  std::coroutine_handle<> leaf;  // the innermost coroutine to resume
  WaitKind wait = WaitKind::none;
  double wake_time = 0;
  std::int64_t wake_frame = 0;  // resume no earlier than this frame
  std::function<bool()> until;
  bool stopped = false;
  std::uint32_t serial = 0;  // changes at every wait, so a stale queue entry is recognised
  RoutineEntry* owner_prev = nullptr;  // the other routines of the same owner
  RoutineEntry* owner_next = nullptr;
};

class RoutineScheduler {
 public:
  RoutineScheduler(const Clock& clock, Log& log) : clock_(clock), log_(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId start(Routine r, Component* owner, std::string name);
  void stop(RoutineId id);
  void stop(const Component* owner, std::string_view name);
  void stop_all(const Component* owner);
  void stop_all_with_prefix(const Component* owner, std::string_view prefix);
  bool running(const Component* owner, std::string_view name) const;
  bool running(RoutineId id) const;
  std::size_t count() const;

  // Resumes routines whose frame or time wait is over (the routine phase).
  void run_frame_phase();
  // Resumes routines waiting for the end of the frame.
  void run_end_of_frame_phase();
  void stop_everything();

  const Clock& clock() const { return clock_; }

 private:
  struct Waiter {
    RoutineId id;
    std::uint32_t serial;
  };
  struct Timer {
    double wake;
    Waiter who;
  };
  void resume(RoutineEntry& e);
  // Puts a routine that has just suspended where its wait is checked.
  void file(RoutineEntry& e);
  void mark_stopped(RoutineEntry& e);
  RoutineEntry* current(const Waiter& w) const;
  void take_due(std::vector<Timer>& timers, double now);
  void link_owner(RoutineEntry& e);
  void unlink_owner(RoutineEntry& e);
  template <class F>
  void for_owner(const Component* owner, F&& f) const;
  void collect();

  const Clock& clock_;
  Log& log_;
  std::unordered_map<RoutineId, std::unique_ptr<RoutineEntry>> entries_;
  std::unordered_map<const Component*, RoutineEntry*> by_owner_;  // first of each owner's routines
  std::vector<Timer> timers_;           // min-heap on (wake, id): waits in game time
  std::vector<Timer> realtime_timers_;  // the same in unscaled time
  std::vector<Waiter> polled_;          // next-frame and condition waits
  std::vector<Waiter> end_of_frame_;
  std::vector<Waiter> due_;             // scratch of one phase
  std::vector<RoutineId> stopped_;      // stopped, to be dropped once no routine runs
  RoutineId next_id_ = 1;
  int depth_ = 0;
};

// --- Waits -------------------------------------------------------------------------------

namespace detail {
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
  static RoutineEntry& entry_of(Routine::Handle h) { return *h.promise().entry; }
};
}  // namespace detail

struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const noexcept;
};
struct EndOfFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const noexcept;
};
struct WaitSeconds : detail::WaitBase {
  double seconds = 0;
  bool realtime = false;
  void await_suspend(Routine::Handle h) const noexcept;
};
struct WaitUntil : detail::WaitBase {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h) const;
};

inline NextFrame next_frame() { return {}; }
inline EndOfFrame end_of_frame() { return {}; }
inline WaitSeconds wait_seconds(double s) { return WaitSeconds{{}, s, false}; }
inline WaitSeconds wait_seconds_realtime(double s) { return WaitSeconds{{}, s, true}; }
inline WaitUntil wait_until(std::function<bool()> c) { return WaitUntil{{}, std::move(c)}; }

}  // namespace engine
