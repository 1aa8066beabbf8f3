/*
 * Runs coroutine routines, each tracked by one entry whose leaf is the innermost coroutine to
 * resume. An awaiter records in the entry what the routine waits for; when control comes back,
 * resume() files the entry's id and serial in a timer heap, the polled list or the end-of-frame
 * list. The two phase functions take waiters from those queues and resume the ready ones in start
 * order. Stopping only marks an entry; collect() destroys marked entries once no routine or phase
 * is running.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    // The leaf moves back to the awaiting parent before control does, so the next resume does not
    // hit the finished child.
    if (p.entry) p.entry->leaf = p.continuation;
    return p.continuation;
  }
  if (p.entry) p.entry->wait = WaitKind::done;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  RoutineEntry* e = parent.promise().entry;
  // Parent and child share one entry, so a wait at any nesting depth lands where the scheduler
  // looks for it.
  child.promise().entry = e;
  child.promise().continuation = parent;
  if (e) e->leaf = child;
  return child;
}

void Routine::Awaiter::await_resume() {
  // A child's error is rethrown in its parent and climbs this way until something catches it or it
  // reaches the root, where resume() logs it.
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& e = entry_of(h);
  e.wait = WaitKind::next_frame;
  e.wake_frame = e.scheduler->clock().frame_count() + 1;
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& e = entry_of(h);
  e.wait = WaitKind::end_of_frame;
  // Uses the current frame, not the next, so a wait begun before this frame's end phase finishes
  // in that phase.
  e.wake_frame = e.scheduler->clock().frame_count();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& e = entry_of(h);
  const Clock& c = e.scheduler->clock();
  e.wait = realtime ? WaitKind::realtime_seconds : WaitKind::seconds;
  e.wake_time = (realtime ? c.unscaled_time() : c.time()) + seconds;
  // Even a zero wait lasts into a later frame: begun in frame 7 it has wake_frame 8, although its
  // wake_time has already come.
  e.wake_frame = c.frame_count() + 1;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& e = entry_of(h);
  e.wait = WaitKind::until;
  e.until = condition;
  e.wake_frame = e.scheduler->clock().frame_count() + 1;
}

RoutineScheduler::~RoutineScheduler() { stop_everything(); }

namespace {
// std::push_heap keeps the greatest first; "greater" puts the earliest wake-up (then the first
// started) on top.
struct WakesLater {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return a.wake != b.wake ? a.wake > b.wake : a.who.id > b.who.id;
  }
};
// Lets a timer fire when summed frame steps fall just short: ten steps of 0.1 add up to slightly
// less than 1.0, yet a one-second wait should end there.
constexpr double kTimeSlack = 1e-9;
}  // namespace

RoutineId RoutineScheduler::start(Routine r, Component* owner, std::string name) {
  if (!r.valid()) return 0;
  auto entry = std::make_unique<RoutineEntry>();
  entry->scheduler = this;
  entry->id = next_id_++;
  entry->owner = owner;
  entry->name = std::move(name);
  entry->leaf = r.handle();
  r.handle().promise().entry = entry.get();
  entry->root = std::move(r);
  RoutineEntry& e = *entry;
  entries_.emplace(e.id, std::move(entry));
  link_owner(e);
  // The routine may finish inside resume(), and collect() then frees the entry, so the id is
  // copied while e is still valid.
  const RoutineId id = e.id;
  resume(e);
  collect();
  return id;
}

void RoutineScheduler::link_owner(RoutineEntry& e) {
  RoutineEntry*& head = by_owner_[e.owner];
  e.owner_next = head;
  if (head) head->owner_prev = &e;
  head = &e;
}

void RoutineScheduler::unlink_owner(RoutineEntry& e) {
  if (e.owner_next) e.owner_next->owner_prev = e.owner_prev;
  if (e.owner_prev) {
    e.owner_prev->owner_next = e.owner_next;
  } else if (e.owner_next) {
    by_owner_[e.owner] = e.owner_next;
  } else {
    by_owner_.erase(e.owner);
  }
  e.owner_prev = e.owner_next = nullptr;
}

template <class F>
void RoutineScheduler::for_owner(const Component* owner, F&& f) const {
  auto it = by_owner_.find(owner);
  if (it == by_owner_.end()) return;
  // The callback may mark entries but must not unlink them, since the walk reads owner_next
  // afterwards; callers run collect() once the walk is over.
  for (RoutineEntry* e = it->second; e; e = e->owner_next) f(*e);
}

// running() and current() see the flag at once, while the entry itself stays alive until
// collect(), so a routine can stop itself while it runs. The early return keeps an id from being
// queued twice.
void RoutineScheduler::mark_stopped(RoutineEntry& e) {
  if (e.stopped) return;
  e.stopped = true;
  stopped_.push_back(e.id);
}

RoutineEntry* RoutineScheduler::current(const Waiter& w) const {
  auto it = entries_.find(w.id);
  if (it == entries_.end()) return nullptr;
  RoutineEntry* e = it->second.get();
  // A serial mismatch means the routine has been filed again since this waiter was queued, so the
  // old waiter is ignored.
  return e->stopped || e->serial != w.serial ? nullptr : e;
}

void RoutineScheduler::resume(RoutineEntry& e) {
  if (e.stopped || !e.leaf) return;
  // A routine of an object on its way out never runs again.
  if (e.owner && e.owner->object().destroyed()) {
    mark_stopped(e);
    return;
  }
  e.wait = WaitKind::none;
  e.until = nullptr;
  // While depth_ is above zero collect() does nothing, so neither this entry nor its coroutine
  // frame can vanish during the call.
  ++depth_;
  e.leaf.resume();
  --depth_;
  auto root = e.root.handle();
  if (root.done()) {
    if (root.promise().error) {
      try {
        std::rethrow_exception(root.promise().error);
      } catch (const std::exception& ex) {
        log_.error("routine '" + e.name + "' ended with an error: " + ex.what());
      } catch (...) {
        log_.error("routine '" + e.name + "' ended with an unknown error");
      }
    }
    e.wait = WaitKind::done;
    mark_stopped(e);
    return;
  }
  if (!e.stopped) file(e);
}

void RoutineScheduler::file(RoutineEntry& e) {
  // Each filing raises the serial, which makes every earlier waiter of this entry stale without
  // searching the queues.
  const Waiter w{e.id, ++e.serial};
  switch (e.wait) {
    case WaitKind::seconds:
      timers_.push_back({e.wake_time, w});
      std::push_heap(timers_.begin(), timers_.end(), WakesLater{});
      break;
    case WaitKind::realtime_seconds:
      realtime_timers_.push_back({e.wake_time, w});
      std::push_heap(realtime_timers_.begin(), realtime_timers_.end(), WakesLater{});
      break;
    case WaitKind::next_frame:
    case WaitKind::until: polled_.push_back(w); break;
    case WaitKind::end_of_frame: end_of_frame_.push_back(w); break;
    default: break;  // nothing to wait for: the routine never resumes, as before
  }
}

void RoutineScheduler::take_due(std::vector<Timer>& timers, double now) {
  while (!timers.empty() && timers.front().wake <= now + kTimeSlack) {
    std::pop_heap(timers.begin(), timers.end(), WakesLater{});
    due_.push_back(timers.back().who);
    timers.pop_back();
  }
  // Queue entries of stopped routines are dropped when they come due; when they pile up (many
  // long waits stopped early), the queue is rebuilt without them.
  if (timers.size() > 64 && timers.size() > 2 * entries_.size()) {
    std::erase_if(timers, [this](const Timer& t) { return current(t.who) == nullptr; });
    std::make_heap(timers.begin(), timers.end(), WakesLater{});
  }
}

namespace {
constexpr auto by_start_order = [](const auto& a, const auto& b) { return a.id < b.id; };
}  // namespace

void RoutineScheduler::run_frame_phase() {
  const auto frame = clock_.frame_count();
  due_.clear();
  take_due(timers_, clock_.time());
  take_due(realtime_timers_, clock_.unscaled_time());
  due_.insert(due_.end(), polled_.begin(), polled_.end());
  // Emptied before anything runs, so routines that wait again during the loop collect here for the
  // next pass.
  polled_.clear();
  if (due_.empty()) return;
  std::sort(due_.begin(), due_.end(), by_start_order);
  ++depth_;  // nothing is dropped while the phase holds ids
  for (std::size_t i = 0; i < due_.size(); ++i) {
    const Waiter w = due_[i];
    RoutineEntry* e = current(w);
    if (!e) continue;
    // A routine that yielded in frame 7 before this phase has wake_frame 8, so it is put back now
    // and resumed in the next frame's phase.
    bool ready = frame >= e->wake_frame;
    if (ready && e->wait == WaitKind::until) ready = !e->until || e->until();
    if (ready) {
      resume(*e);
    } else if (e->wait == WaitKind::seconds || e->wait == WaitKind::realtime_seconds) {
      auto& timers = e->wait == WaitKind::seconds ? timers_ : realtime_timers_;
      // The same waiter goes back with its serial unchanged, so current() still accepts it later.
      timers.push_back({e->wake_time, w});
      std::push_heap(timers.begin(), timers.end(), WakesLater{});
    } else {
      polled_.push_back(w);
    }
  }
  --depth_;
  collect();
}

void RoutineScheduler::run_end_of_frame_phase() {
  if (end_of_frame_.empty()) return;
  const auto frame = clock_.frame_count();
  ++depth_;
  // A routine started during this phase that waits for the end of the frame still runs in it;
  // one that waits again after running here waits for the next frame's end.
  RoutineId first_new = 0;
  for (;;) {
    due_.clear();
    std::erase_if(end_of_frame_, [&](const Waiter& w) {
      // If next_id_ was 12 when the last round began, routine 5 waiting again stays queued for the
      // next frame, while a routine started as 12 in that round is taken now.
      if (w.id < first_new) return false;
      due_.push_back(w);
      return true;
    });
    if (due_.empty()) break;
    first_new = next_id_;
    std::sort(due_.begin(), due_.end(), by_start_order);
    for (std::size_t i = 0; i < due_.size(); ++i) {
      const Waiter w = due_[i];
      RoutineEntry* e = current(w);
      if (!e) continue;
      if (frame >= e->wake_frame) resume(*e);
      else end_of_frame_.push_back(w);
    }
  }
  --depth_;
  collect();
}

void RoutineScheduler::collect() {
  if (depth_ > 0 || stopped_.empty()) return;
  // Dropping a routine may end others (a destructor that stops routines); take turns.
  while (!stopped_.empty()) {
    const RoutineId id = stopped_.back();
    stopped_.pop_back();
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    std::unique_ptr<RoutineEntry> dead = std::move(it->second);
    entries_.erase(it);
    unlink_owner(*dead);
    // A destructor that stops other routines then only marks them; the nested collect() returns at
    // once and this loop picks up their ids.
    ++depth_;
    dead.reset();
    --depth_;
  }
}

void RoutineScheduler::stop(RoutineId id) {
  if (auto it = entries_.find(id); it != entries_.end()) mark_stopped(*it->second);
  collect();
}

void RoutineScheduler::stop(const Component* owner, std::string_view name) {
  for_owner(owner, [&](RoutineEntry& e) {
    if (e.name == name) mark_stopped(e);
  });
  collect();
}

void RoutineScheduler::stop_all(const Component* owner) {
  for_owner(owner, [&](RoutineEntry& e) { mark_stopped(e); });
  collect();
}

void RoutineScheduler::stop_all_with_prefix(const Component* owner, std::string_view prefix) {
  for_owner(owner, [&](RoutineEntry& e) {
    if (e.name.starts_with(prefix)) mark_stopped(e);
  });
  collect();
}

bool RoutineScheduler::running(const Component* owner, std::string_view name) const {
  bool found = false;
  for_owner(owner, [&](const RoutineEntry& e) { found = found || (!e.stopped && e.name == name); });
  return found;
}

bool RoutineScheduler::running(RoutineId id) const {
  auto it = entries_.find(id);
  return it != entries_.end() && !it->second->stopped;
}

std::size_t RoutineScheduler::count() const {
  std::size_t n = 0;
  for (const auto& [id, e] : entries_) n += e->stopped ? 0 : 1;
  return n;
}

void RoutineScheduler::stop_everything() {
  for (auto& [id, e] : entries_) mark_stopped(*e);
  collect();
  // When called from inside a routine or phase, the entries are only marked. The queues may keep
  // their waiters, because current() rejects those of stopped or removed entries.
  if (depth_ > 0) return;
  timers_.clear();
  realtime_timers_.clear();
  polled_.clear();
  end_of_frame_.clear();
}

}  // namespace engine
