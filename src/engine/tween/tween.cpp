/*
 * Moves tweens along their timelines and lets handles configure, complete or kill them.
 * TweenManager::step adds the clock's progress to a top-level node's elapsed time and hands it to
 * go_to, which turns it into a cycle and a progress value for render; a sequence's render passes
 * times on to its steps through the same go_to. Callbacks may re-enter this code, so ending a node
 * just sets its finished flag, go_to rechecks that flag after rendering, and a Pass holds back
 * removal from running_ until the outermost walk is over.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/tween/tween_node.h"
#include "engine/core/world.h"

namespace engine {
namespace detail {

// A node without has_life is bound to no object and counts as alive. The life test comes before
// owner is dereferenced, because owner may no longer point at anything once life has expired.
bool TweenNode::alive() const {
  if (!has_life) return true;
  if (life.expired()) return false;  // the object is gone
  return owner == nullptr || !owner->destroyed();
}

// Shows the tween at local seconds on its own timeline, delay included. Returns true just when
// this call reaches the end going forward, which is also when complete_fn runs. With a duration of
// 0.5 and 3 loops, t = 1.2 gives cycle 2 at progress 0.4, and t = 1.5 gives the end: cycle 2 at
// progress 1.
bool TweenNode::go_to(double local, bool forward) {
  if (finished) return false;
  if (local < delay - kTimeEpsilon) {
    if (started) {
      cycle = 0;
      render(0, false);  // back to the start of the first cycle
    }
    at_end = false;
    return false;
  }
  if (!started) {
    started = true;
    startup();
    if (speed_based) {
      // Until the first start, duration holds the speed; from here on it is seconds. A distance of
      // 100 at speed 50 becomes 2. The started flag keeps this conversion from happening twice.
      const double speed = duration;
      duration = speed > 0 ? distance() / speed : 0;
    }
  }
  const double t = local - delay;
  const long long cycles = endless() ? -1 : std::max(loops, 1);
  const bool end_now = !endless() && (duration <= kTimeEpsilon || t >= duration * static_cast<double>(cycles) - kTimeEpsilon);
  long long c = 0;
  double raw = 1;
  if (end_now) {
    c = cycles - 1;
  } else if (duration <= kTimeEpsilon) {
    c = 0;  // endless and instant: stays at the end
  } else {
    // A time within a nanosecond of a cycle boundary counts as the next cycle's start.
    const double q = std::min((t + kTimeEpsilon) / duration, 9.0e15);
    // The cap on q keeps this cast within the range of long long for huge times or tiny durations.
    c = static_cast<long long>(std::floor(q));
    // The tolerance can pick the next cycle slightly before its boundary, which makes the
    // difference a little negative; the clamp turns that into 0.
    raw = std::clamp((t - static_cast<double>(c) * duration) / duration, 0.0, 1.0);
  }
  const bool yoyo = loop_type == LoopType::yoyo;
  if (cycle >= 0 && c > cycle) {
    // Finish the cycle shown last, then (restart) rewind for the next.
    const bool old_reversed = yoyo && cycle % 2 == 1;
    // A long frame may jump past the end of the cycle shown last, so its final value is rendered
    // first. For a sequence this also lets the steps and callbacks left in that cycle run. Cycles
    // skipped entirely in between are not rendered.
    render(old_reversed ? 0 : 1, !old_reversed);
    if (finished) return false;
    // A yoyo cycle begins where the one before ended, so it needs no rewind.
    if (!yoyo) render(0, false);
    if (finished) return false;
  }
  const bool reversed = yoyo && c % 2 == 1;
  cycle = c;
  // A reversed cycle mirrors both progress and direction: a yoyo of duration 0.5 at t = 0.7 is in
  // cycle 1 with raw 0.4 and renders 0.6 going backwards. With 2 yoyo loops the end therefore lies
  // at progress 0, the start value.
  render(reversed ? 1 - raw : raw, forward != reversed);
  if (finished) return false;
  const bool reached = end_now && forward && !at_end;
  // Stored before complete_fn runs, so a callback that completes this tween again finds it at its
  // end and does not trigger a second completion.
  at_end = end_now;
  if (reached && complete_fn) complete_fn();
  return reached;
}

void TweenNode::complete_now() {
  if (finished) return;
  if (!all_alive()) {
    finished = true;
    return;
  }
  if (endless()) {
    go_to(delay, true);  // starts it when it has not started yet
    if (finished) return;
    // An endless tween has no last cycle, so progress 1 of a forward cycle stands in for its end.
    render(1, true);
    if (finished) return;
    if (complete_fn) complete_fn();
  } else if (!at_end) {
    go_to(span(), true);
  }
  // Does nothing if the completion callback has already killed the tween.
  kill_now();
}

void TweenNode::kill_now() {
  if (finished) return;
  finished = true;
  if (kill_fn) {
    // finished is set and the callback moved out before the call, so a kill from inside it returns
    // at once and the function runs a single time.
    auto fn = std::move(kill_fn);
    kill_fn = nullptr;
    fn();
  }
}

void SequenceNode::add(Item item) {
  if (item.step) {
    // The manager skips nested nodes and drops them from running_ after a pass; from then on the
    // sequence's item holds the step.
    item.step->nested = true;
    if (item.step->endless()) item.step->loops = 1;  // an endless step would hold the sequence for ever
  }
  // upper_bound puts an item after those with the same time, so callbacks and steps at one instant
  // run in the order they were added.
  const auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                                    [](double at, const Item& it) { return at < it.at; });
  items.insert(pos, std::move(item));
  duration = extent();
}

double SequenceNode::extent() const {
  // tail carries intervals, which have no item of their own. A step of 0.15 followed by an
  // interval of 0.5 sets tail to 0.65, and the next append starts there.
  double end = tail;
  for (const auto& it : items) end = std::max(end, it.at + (it.step ? it.step->span() : 0.0));
  return end;
}

// One step whose object is gone makes the whole sequence count as dead, at any depth of nesting.
bool SequenceNode::all_alive() const {
  if (!alive()) return false;
  return std::all_of(items.begin(), items.end(), [](const Item& it) { return !it.step || it.step->all_alive(); });
}

// A sequence also answers to the targets of its steps, so killing one step's target ends the
// entire sequence.
bool SequenceNode::targets(const void* key) const {
  if (TweenNode::targets(key)) return true;
  return std::any_of(items.begin(), items.end(), [&](const Item& it) { return it.step && it.step->targets(key); });
}

void SequenceNode::render(double p, bool forward) {
  // Only steps whose time range the position reaches are shown: a step passed in an earlier
  // frame keeps still, so other tweens may move its object afterwards.
  const double pos = p * duration;
  const std::size_t n = items.size();  // callbacks may append; those wait for the next pass
  for (std::size_t k = 0; k < n && !finished; ++k) {
    // Going backwards, later items are undone first, so where steps share a property the earliest
    // one has the last word.
    Item& it = items[forward ? k : n - 1 - k];
    const double local = pos - it.at;
    if (it.step) {
      // A callback inside go_to may append to items and move its storage, leaving the reference it
      // dangling; the copied pointer stays valid.
      const std::shared_ptr<TweenNode> step = it.step;
      if (step->finished) continue;
      const double span = step->span();
      if (forward) {
        // Going forward, a step that has ended or is not yet reached is left alone.
        if (step->at_end || local < -kTimeEpsilon) continue;
      } else {
        // Going backwards, a step that never ran has nothing to undo, and an ended one stays put
        // until the position falls below its end.
        if (!step->started || (step->at_end && local >= span)) continue;
      }
      step->go_to(std::clamp(local, 0.0, span), forward);
    } else if (forward) {
      if (!it.fired && local >= -kTimeEpsilon) {
        it.fired = true;
        const auto fn = it.callback;  // the item may move if the callback appends
        if (fn) fn();
      }
    } else if (local < -kTimeEpsilon || p <= 0) {
      // The p <= 0 case re-arms a callback at time 0, whose local time never drops below zero, so
      // it fires again in the next cycle.
      it.fired = false;
    }
  }
}

}  // namespace detail

// ---- Tween handle ----

Tween& Tween::set_ease(Ease ease) {
  if (node_) {
    node_->ease = ease;
    // Drops a custom curve set by an earlier call.
    node_->curve = nullptr;
  }
  return *this;
}
Tween& Tween::set_ease(EaseCurve curve) {
  if (node_) node_->curve = std::move(curve);
  return *this;
}
Tween& Tween::set_delay(double seconds) {
  if (node_) node_->delay = seconds > 0 ? seconds : 0;
  return *this;
}
Tween& Tween::set_loops(int cycles, LoopType type) {
  if (node_) {
    // Any negative count becomes kEndless, and 0 becomes a single cycle.
    node_->loops = cycles < 0 ? kEndless : (cycles == 0 ? 1 : cycles);
    node_->loop_type = type;
  }
  return *this;
}
Tween& Tween::set_speed_based(bool on) {
  if (node_) node_->speed_based = on;
  return *this;
}
Tween& Tween::set_relative(bool on) {
  if (node_) node_->relative = on;
  return *this;
}
Tween& Tween::set_ignore_time_scale(bool on) {
  if (node_) node_->unscaled = on;
  return *this;
}
Tween& Tween::on_complete(std::function<void()> fn) {
  if (node_) node_->complete_fn = std::move(fn);
  return *this;
}
Tween& Tween::on_kill(std::function<void()> fn) {
  if (node_) node_->kill_fn = std::move(fn);
  return *this;
}
Tween& Tween::set_target(const void* target) {
  if (node_) node_->target = target;
  return *this;
}
bool Tween::active() const { return node_ && !node_->finished; }
void Tween::complete() {
  if (node_) node_->complete_now();
}
void Tween::kill(bool complete_first) {
  if (!node_) return;
  if (complete_first) {
    node_->complete_now();
  } else {
    node_->kill_now();
  }
}
double Tween::duration() const { return node_ ? node_->duration : 0; }
double Tween::elapsed() const { return node_ ? node_->elapsed : 0; }

// ---- Sequence handle ----

Sequence::Sequence(std::shared_ptr<detail::SequenceNode> node) : Tween(std::move(node)) {}

// Dereferences node_ unchecked, so callers must test it first; the cast relies on the constructor
// accepting just a SequenceNode.
detail::SequenceNode& Sequence::seq() const { return static_cast<detail::SequenceNode&>(*node_); }

Sequence& Sequence::append(const Tween& step) {
  // Empty handles are ignored, and so is the sequence itself, which would otherwise recurse into
  // itself without end.
  if (!node_ || !step || step.node() == node_) return *this;
  const double at = seq().extent();
  // Remembered for join. After steps of 0.7 and 0.2 are appended, it is 0.7, so a joined step runs
  // beside the second. Inserts, intervals and callbacks leave it unchanged.
  seq().last_appended_at = at;
  seq().add({at, step.node(), nullptr});
  return *this;
}

Sequence& Sequence::join(const Tween& step) {
  if (!node_ || !step || step.node() == node_) return *this;
  seq().add({seq().last_appended_at, step.node(), nullptr});
  return *this;
}

Sequence& Sequence::insert(double at_seconds, const Tween& step) {
  if (!node_ || !step || step.node() == node_) return *this;
  seq().add({at_seconds > 0 ? at_seconds : 0, step.node(), nullptr});
  return *this;
}

Sequence& Sequence::append_interval(double seconds) {
  if (!node_) return *this;
  seq().tail = seq().extent() + (seconds > 0 ? seconds : 0);
  seq().duration = seq().extent();
  return *this;
}

Sequence& Sequence::append_callback(std::function<void()> fn) {
  if (!node_) return *this;
  seq().add({seq().extent(), nullptr, std::move(fn)});
  return *this;
}

Sequence& Sequence::insert_callback(double at_seconds, std::function<void()> fn) {
  if (!node_) return *this;
  seq().add({at_seconds > 0 ? at_seconds : 0, nullptr, std::move(fn)});
  return *this;
}

// ---- Manager ----

TweenManager& TweenManager::of(World& world) {
  if (auto* m = world.service<TweenManager>()) return *m;
  auto m = std::make_shared<TweenManager>(world.clock());
  world.provide<TweenManager>(m);
  // The hook holds a weak pointer, so it does not keep the manager alive and does nothing once the
  // manager is gone.
  world.add_phase_hook(FramePhase::tweens, [weak = std::weak_ptr<TweenManager>(m)](double) {
    if (auto live = weak.lock()) live->step();
  });
  return *m;
}

double TweenManager::now(bool unscaled) const { return unscaled ? clock_->unscaled_time() : clock_->time(); }

Tween TweenManager::add(std::shared_ptr<detail::TweenNode> node) {
  if (!node) return {};
  // Both clocks are recorded, so time before this moment is not counted, whichever clock the tween
  // ends up using.
  node->last_scaled = now(false);
  node->last_unscaled = now(true);
  running_.push_back(node);
  return Tween(std::move(node));
}

Sequence TweenManager::sequence() {
  auto node = std::make_shared<detail::SequenceNode>();
  add(node);
  return Sequence(std::move(node));
}

Tween TweenManager::to(std::function<double()> get, std::function<void(double)> set, double end, double duration) {
  auto node = std::make_shared<detail::ValueNode<double>>();
  node->get = std::move(get);
  node->set = [set = std::move(set)](const double& v) { set(v); };
  // t is not clamped here, so a progress above 1 overshoots: from 0 to 10, t = 1.1 gives 11.
  node->lerp = [](const double& a, const double& b, double t) { return a + (b - a) * t; };
  node->add = [](const double& a, const double& b) { return a + b; };
  node->measure = [](const double& a, const double& b) { return std::abs(b - a); };
  node->end = end;
  node->duration = duration > 0 ? duration : 0;
  return add(std::move(node));
}

// An item-less sequence whose interval is the wait. A zero or negative time still does not call fn
// here; it runs in a later step.
Tween TweenManager::delayed_call(double seconds, std::function<void()> fn) {
  auto node = std::make_shared<detail::SequenceNode>();
  Sequence seq(node);
  seq.append_interval(seconds);
  seq.on_complete(std::move(fn));
  return add(std::move(node));
}

void TweenManager::step() {
  // By index up to the count at the start: the tweens the callbacks start wait for the next step,
  // and those they end are only marked; nothing leaves the list before the outermost pass ends.
  const Pass pass(*this);
  const std::size_t count = running_.size();
  const double scaled = now(false);
  const double unscaled = now(true);
  for (std::size_t i = 0; i < count; ++i) {
    detail::TweenNode* n = running_[i].get();
    if (n->finished || n->nested) continue;
    const double dt = n->unscaled ? unscaled - n->last_unscaled : scaled - n->last_scaled;
    // Both times advance whichever one is used, so switching clocks later causes no jump.
    n->last_scaled = scaled;
    n->last_unscaled = unscaled;
    if (!n->all_alive()) {
      n->finished = true;  // its object is gone: no callbacks
      continue;
    }
    n->elapsed += dt > 0 ? dt : 0;
    n->go_to(std::min(n->elapsed, n->span()), true);
    // Runs the kill callback after the completion callback that go_to has already called.
    if (!n->finished && n->at_end) n->kill_now();
  }
}

TweenManager::Pass::~Pass() {
  // A kill made by a callback during step takes passes_ from 1 to 2 and back, so nothing is erased
  // under the outer loop; step's own Pass then brings it to 0 and erases.
  if (--manager.passes_ == 0) std::erase_if(manager.running_, [](const auto& n) { return n->finished || n->nested; });
}

template <class F>
int TweenManager::end_each(F&& matches, bool complete_first) {
  int count = 0;
  const Pass pass(*this);
  const std::size_t size = running_.size();
  for (std::size_t i = 0; i < size; ++i) {
    detail::TweenNode* n = running_[i].get();
    // Retested at each entry because callbacks of earlier ones may have ended or nested it. Tweens
    // those callbacks start lie beyond size and survive, even in kill_all.
    if (n->finished || n->nested || !matches(*n)) continue;
    ++count;
    if (complete_first) {
      n->complete_now();
    } else {
      n->kill_now();
    }
  }
  return count;
}

int TweenManager::kill(const void* target, bool complete_first) {
  if (!target) return 0;
  return end_each([target](const detail::TweenNode& n) { return n.targets(target); }, complete_first);
}

int TweenManager::kill_all(bool complete_first) {
  return end_each([](const detail::TweenNode&) { return true; }, complete_first);
}

bool TweenManager::is_tweening(const void* target) const {
  return std::any_of(running_.begin(), running_.end(),
                     [&](const auto& n) { return !n->finished && !n->nested && n->targets(target); });
}

// A sequence counts as one, however many steps it holds.
std::size_t TweenManager::active_count() const {
  return static_cast<std::size_t>(
      std::count_if(running_.begin(), running_.end(), [](const auto& n) { return !n->finished && !n->nested; }));
}

}  // namespace engine
