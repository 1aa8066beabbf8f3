/*
 * Claims, looks up and releases entries by slot; a holder on a destroyed object reads as null yet
 * stays counted until it is released.
 */
#include "engine/core/registry.h"

#include <atomic>

#include "engine/core/object.h"

namespace engine {

TypeSlot detail::next_type_slot() {
  static std::atomic<TypeSlot> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Component* Registry::get_raw(TypeSlot type) const {
  if (type >= entries_.size()) return nullptr;
  Component* c = entries_[type];
  return c && !c->object().destroyed() ? c : nullptr;
}

bool Registry::claim_raw(TypeSlot type, Component* c, InstancePolicy policy) {
  if (type >= entries_.size()) entries_.resize(type + 1, nullptr);
  Component*& held = entries_[type];
  if (!held || held->object().destroyed() || policy == InstancePolicy::last_wins || held == c) {
    // Replacing a holder leaves the count alone; only filling an empty slot raises it.
    if (!held) ++count_;
    held = c;
    return true;
  }
  return false;
}

void Registry::release_raw(TypeSlot type, const Component* c) {
  // A copy that lost its claim matches nothing here, so it cannot evict the holder.
  if (type < entries_.size() && entries_[type] == c) {
    entries_[type] = nullptr;
    --count_;
  }
}

void Registry::release_all(const Component* c) {
  for (auto& held : entries_)
    if (held == c) {
      held = nullptr;
      --count_;
    }
}

}  // namespace engine
