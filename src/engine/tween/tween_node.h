#pragma once
// The inside of tweens, shared by tween.cpp and the tween kinds (tween_actions.cpp). Game code
// uses the handles of tween.h.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine::detail {

inline constexpr double kTimeEpsilon = 1e-9;

struct TweenNode {
  virtual ~TweenNode() = default;

  // Settings.
  double delay = 0;
  double duration = 0;  // one cycle; a speed until started when speed_based
  int loops = 1;
  LoopType loop_type = LoopType::restart;
  Ease ease = kDefaultEase;
  EaseCurve curve;
  bool speed_based = false;
  bool relative = false;
  bool unscaled = false;
  const void* target = nullptr;
  // Set for tweens of a scene object: expires when the object is freed.
  std::weak_ptr<const int> life;
  const GameObject* owner = nullptr;  // read only while life holds
  bool has_life = false;
  std::function<void()> complete_fn;
  std::function<void()> kill_fn;

  // State.
  bool started = false;    // start values read
  bool at_end = false;     // reached its end moving forward
  bool finished = false;   // gone: ended, completed or killed
  bool nested = false;     // a step of a sequence
  double elapsed = 0;        // top level: time since made
  double last_scaled = 0;    // top level: clock times of the last step
  double last_unscaled = 0;
  long long cycle = -1;      // the cycle last shown

  // False once the object is freed or marked for destruction.
  bool alive() const;
  virtual bool all_alive() const { return alive(); }
  virtual bool targets(const void* key) const { return key != nullptr && target == key; }
  bool endless() const { return loops < 0; }
  // delay + duration x loops (infinite for endless loops).
  double span() const {
    if (endless()) return std::numeric_limits<double>::infinity();
    return delay + duration * (loops < 1 ? 1 : loops);
  }

  // Shows the tween at a local time in [0, span] (forward: time moves on). Starts it when its
  // delay has passed. Returns true when it has just reached its end moving forward.
  bool go_to(double local, bool forward);
  // Jumps to the end, runs the completion callbacks and goes away.
  void complete_now();
  // Goes away where it stands (on_kill runs).
  void kill_now();

 protected:
  // Reads the start values and resolves speed and relative ends.
  virtual void startup() {}
  // Distance covered by one cycle, for speed-based tweens (after startup).
  virtual double distance() const { return 0; }
  // Shows progress p in [0, 1] of one cycle (p = 1 the end value), already directed for yoyo.
  virtual void render(double p, bool forward) = 0;
  double eased(double p) const { return curve ? curve(p) : ease_value(ease, p); }
};

// A leaf that interpolates a value of type T between start and end by an eased progress.
template <class T>
struct ValueNode : TweenNode {
  std::function<T()> get;
  std::function<void(const T&)> set;
  std::function<T(const T& a, const T& b, double t)> lerp;
  std::function<T(const T& a, const T& b)> add;          // for relative ends
  std::function<double(const T& a, const T& b)> measure;  // for speed-based tweens
  // Optional: the end once the start is known (rotation the short way round).
  std::function<T(const T& start, const T& end)> resolve_end;
  T start{};
  T end{};

 protected:
  void startup() override {
    start = get();
    if (relative && add) end = add(start, end);
    if (resolve_end) end = resolve_end(start, end);
  }
  double distance() const override { return measure ? measure(start, end) : 0; }
  void render(double p, bool) override { set(lerp(start, end, eased(p))); }
};

struct SequenceNode : TweenNode {
  struct Item {
    double at = 0;                    // start on the timeline
    std::shared_ptr<TweenNode> step;  // or null for a callback
    std::function<void()> callback;
    bool fired = false;               // callback already run in this pass
  };
  std::vector<Item> items;     // kept ordered by `at` (stable)
  double last_appended_at = 0;
  double tail = 0;             // end of the last interval

  SequenceNode() { ease = Ease::linear; }
  void add(Item item);
  double extent() const;
  bool all_alive() const override;
  bool targets(const void* key) const override;

 protected:
  void startup() override { duration = extent(); }
  double distance() const override { return duration; }
  void render(double p, bool forward) override;
};

}  // namespace engine::detail
