#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.entry) p.entry->leaf = p.continuation;
    return p.continuation;
  }
  if (p.entry) p.entry->wait = WaitKind::done;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  RoutineEntry* e = parent.promise().entry;
  child.promise().entry = e;
  child.promise().continuation = parent;
  if (e) e->leaf = child;
  return child;
}

void Routine::Awaiter::await_resume() {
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
  e.wake_frame = e.scheduler->clock().frame_count();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& e = entry_of(h);
  const Clock& c = e.scheduler->clock();
  e.wait = realtime ? WaitKind::realtime_seconds : WaitKind::seconds;
  e.wake_time = (realtime ? c.unscaled_time() : c.time()) + seconds;
  e.wake_frame = c.frame_count() + 1;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& e = entry_of(h);
  e.wait = WaitKind::until;
  e.until = condition;
  e.wake_frame = e.scheduler->clock().frame_count() + 1;
}

RoutineScheduler::~RoutineScheduler() { stop_everything(); }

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
  entries_.push_back(std::move(entry));
  resume(e);
  collect();
  return e.id;
}

void RoutineScheduler::resume(RoutineEntry& e) {
  if (e.stopped || !e.leaf) return;
  // A routine of an object on its way out never runs again.
  if (e.owner && e.owner->object().destroyed()) {
    e.stopped = true;
    return;
  }
  e.wait = WaitKind::none;
  e.until = nullptr;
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
    e.stopped = true;
  }
}

void RoutineScheduler::run_frame_phase() {
  const auto frame = clock_.frame_count();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    RoutineEntry& e = **it;
    if (e.stopped || frame < e.wake_frame) continue;
    bool ready = false;
    switch (e.wait) {
      case WaitKind::next_frame: ready = true; break;
      case WaitKind::seconds: ready = clock_.time() + 1e-9 >= e.wake_time; break;
      case WaitKind::realtime_seconds: ready = clock_.unscaled_time() + 1e-9 >= e.wake_time; break;
      case WaitKind::until: ready = !e.until || e.until(); break;
      default: break;
    }
    if (ready) resume(e);
  }
  collect();
}

void RoutineScheduler::run_end_of_frame_phase() {
  const auto frame = clock_.frame_count();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    RoutineEntry& e = **it;
    if (!e.stopped && e.wait == WaitKind::end_of_frame && frame >= e.wake_frame) resume(e);
  }
  collect();
}

void RoutineScheduler::collect() {
  if (depth_ > 0) return;
  entries_.remove_if([](const std::unique_ptr<RoutineEntry>& e) { return e->stopped; });
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id) e->stopped = true;
  collect();
}

void RoutineScheduler::stop(const Component* owner, std::string_view name) {
  for (auto& e : entries_)
    if (e->owner == owner && e->name == name) e->stopped = true;
  collect();
}

void RoutineScheduler::stop_all(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->stopped = true;
  collect();
}

void RoutineScheduler::stop_all_with_prefix(const Component* owner, std::string_view prefix) {
  for (auto& e : entries_)
    if (e->owner == owner && e->name.starts_with(prefix)) e->stopped = true;
  collect();
}

bool RoutineScheduler::running(const Component* owner, std::string_view name) const {
  for (const auto& e : entries_)
    if (!e->stopped && e->owner == owner && e->name == name) return true;
  return false;
}

bool RoutineScheduler::running(RoutineId id) const {
  for (const auto& e : entries_)
    if (!e->stopped && e->id == id) return true;
  return false;
}

std::size_t RoutineScheduler::count() const {
  std::size_t n = 0;
  for (const auto& e : entries_) n += e->stopped ? 0 : 1;
  return n;
}

void RoutineScheduler::stop_everything() {
  for (auto& e : entries_) e->stopped = true;
  if (depth_ == 0) entries_.clear();
}

}  // namespace engine
