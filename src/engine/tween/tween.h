#pragma once
// Tweens: values that move from where they are to an end value over a time, stepped once per
// frame in the world's tween phase (after routines, before late_update), by the world's clock.
//
//   auto& tweens = TweenManager::of(world);
//   move_local_y(arrow, 80, 0.7).set_ease(Ease::linear).set_loops(15, LoopType::yoyo)
//       .on_complete([&] { arrow.set_active(false); });
//   Sequence punch = tweens.sequence();
//   punch.append(scale(icon, 0.9, 0)).append(scale(icon, 1.1, 0.15)).append(scale(icon, 1, 0.15));
//
// Timing. A tween's clock starts at the game time at which it was made: one made during a frame
// first runs in that frame's tween phase with no time passed (it then reads its start value),
// and one made between frames gets the next frame's whole length. Start values are read when
// the tween first runs after its delay, so steps of a sequence start where the step before
// ended. A tween ends in the first tween phase at which its time (delay + duration x loops)
// has passed, to within a nanosecond so that sums of frame lengths do not slip a frame.
// Tweens keep running while their object is inactive; a tween whose object has been
// destroyed (or marked to be) is dropped silently (no callbacks). Callbacks run on the main thread inside the
// tween phase and may start or kill tweens.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_ease.h"

namespace engine {

class Clock;
class World;
class GameObject;

enum class LoopType {
  restart,  // each cycle starts again from the start value
  yoyo,     // every second cycle runs backwards ("back and forth")
};

// Loops: the number of cycles; kEndless never ends (until killed).
inline constexpr int kEndless = -1;

namespace detail {
struct TweenNode;
struct SequenceNode;
}  // namespace detail

// A handle to a tween (or a sequence). Copies refer to the same tween; a handle outliving its
// tween is harmless (the setters then do nothing). Setters return the handle for chaining and
// are meant to be called right after the tween is made, before it first runs.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

  Tween& set_ease(Ease ease);
  Tween& set_ease(EaseCurve curve);
  Tween& set_delay(double seconds);
  // cycles: how many times it runs (1 by default); kEndless for ever.
  Tween& set_loops(int cycles, LoopType type = LoopType::restart);
  // The duration given was a speed in units per second: the duration becomes distance / speed
  // when the tween starts (a move's distance, a path's length, a scale's or value's change).
  Tween& set_speed_based(bool on = true);
  // The end value given is an offset from the start value.
  Tween& set_relative(bool on = true);
  // Runs by real time, not scaled game time (only for tweens that are not steps of a sequence).
  Tween& set_ignore_time_scale(bool on = true);
  // Called when the tween ends by itself or is completed; not when killed without completing.
  Tween& on_complete(std::function<void()> fn);
  // Called whenever the tween goes away: ended, completed or killed.
  Tween& on_kill(std::function<void()> fn);
  // The key that kill(target) matches; tweens of objects and widgets set it themselves.
  Tween& set_target(const void* target);

  // Still running (not ended, not killed; a step of a running sequence counts as running).
  bool active() const;
  // Ends at once: jumps to the end value (for endless loops the end of a forward cycle), runs
  // the completion callbacks, then goes away.
  void complete();
  // Goes away where it stands, without its completion callback; complete_first: complete() first.
  void kill(bool complete_first = false);

  double duration() const;  // of one cycle (after speed is resolved, once started)
  double elapsed() const;   // time since it was made, delay included
  explicit operator bool() const { return node_ != nullptr; }
  const std::shared_ptr<detail::TweenNode>& node() const { return node_; }

 protected:
  std::shared_ptr<detail::TweenNode> node_;
};

// A timeline of tweens, intervals and callbacks, itself a tween (loops, delay, callbacks).
// Steps added to a sequence stop running on their own and run only as part of it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::SequenceNode> node);

  // After everything added so far.
  Sequence& append(const Tween& step);
  // At the same start as the step appended last (or at 0).
  Sequence& join(const Tween& step);
  // At a time on the sequence's timeline (steps may overlap).
  Sequence& insert(double at_seconds, const Tween& step);
  Sequence& append_interval(double seconds);
  Sequence& append_callback(std::function<void()> fn);
  Sequence& insert_callback(double at_seconds, std::function<void()> fn);

  // Same setters as Tween, returning the sequence.
  Sequence& set_delay(double seconds) { Tween::set_delay(seconds); return *this; }
  Sequence& set_loops(int cycles, LoopType type = LoopType::restart) { Tween::set_loops(cycles, type); return *this; }
  Sequence& on_complete(std::function<void()> fn) { Tween::on_complete(std::move(fn)); return *this; }
  Sequence& on_kill(std::function<void()> fn) { Tween::on_kill(std::move(fn)); return *this; }
  Sequence& set_target(const void* target) { Tween::set_target(target); return *this; }

 private:
  detail::SequenceNode& seq() const;
};

// The world's tweens. One per world, made on first use (a world service); it steps them in
// the world's tween phase.
class TweenManager : public std::enable_shared_from_this<TweenManager> {
 public:
  static TweenManager& of(World& world);
  explicit TweenManager(const Clock& clock) : clock_(&clock) {}

  // Takes a freshly built tween into the running set and returns its handle.
  Tween add(std::shared_ptr<detail::TweenNode> node);
  Sequence sequence();
  // A tween of any number: get reads the start value when the tween starts, set writes.
  Tween to(std::function<double()> get, std::function<void(double)> set, double end, double duration);
  // A tween that only waits (a delay with a callback).
  Tween delayed_call(double seconds, std::function<void()> fn);

  // Steps every running tween up to the clock's present time (the world's tween phase).
  void step();

  // Ends every running tween (and every sequence holding a step) with this target;
  // complete_first runs them to their end and their completion callbacks first. Returns how
  // many were ended.
  int kill(const void* target, bool complete_first = false);
  int kill_all(bool complete_first = false);
  bool is_tweening(const void* target) const;
  std::size_t active_count() const;

 private:
  double now(bool unscaled) const;
  // A walk over running_ (a step or a kill, which callbacks may nest): the ended entries are
  // dropped when the outermost one is over.
  struct Pass {
    explicit Pass(TweenManager& m) : manager(m) { ++manager.passes_; }
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    TweenManager& manager;
  };
  // Ends every running tween that `matches` accepts; how many.
  template <class F>
  int end_each(F&& matches, bool complete_first);

  const Clock* clock_;
  std::vector<std::shared_ptr<detail::TweenNode>> running_;
  int passes_ = 0;
};

}  // namespace engine
