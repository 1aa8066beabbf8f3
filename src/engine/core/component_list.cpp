/*
 * Keeps each component's index inside the component itself, so add, remove and contains need no
 * search. Removal leaves a null that compact later squeezes out, and live_slots caches the indices
 * a pass has to visit.
 */
#include "engine/core/component_list.h"

#include "engine/core/object.h"

namespace engine {

std::uint32_t& ComponentList::slot(Component* c, ComponentListKind kind) {
  return c->slots_[static_cast<std::size_t>(kind)];
}

std::uint32_t ComponentList::slot(const Component* c, ComponentListKind kind) {
  return c->slots_[static_cast<std::size_t>(kind)];
}

void ComponentList::add(Component* c) {
  if (slot(c, kind_) != kNotListed) return;
  slot(c, kind_) = static_cast<std::uint32_t>(items_.size());
  items_.push_back(c);
  ++changes_;
}

void ComponentList::remove(Component* c) {
  std::uint32_t& s = slot(c, kind_);
  if (s == kNotListed) return;
  // No index moves, so changes_ stays as it is; a cached live_slots view may now point at this
  // null.
  items_[s] = nullptr;
  s = kNotListed;
  ++holes_;
}

bool ComponentList::contains(const Component* c) const { return slot(c, kind_) != kNotListed; }

void ComponentList::compact() {
  if (holes_ == 0) return;
  std::size_t out = 0;
  for (Component* c : items_) {
    if (!c) continue;
    // For [a, null, b], b moves to index 1 and its stored slot must follow from 2 to 1.
    slot(c, kind_) = static_cast<std::uint32_t>(out);
    items_[out++] = c;
  }
  items_.resize(out);
  holes_ = 0;
  ++changes_;
}

const std::vector<std::uint32_t>& ComponentList::live_slots(std::uint64_t live_changes) {
  if (view_live_changes_ == live_changes && view_changes_ == changes_) return live_slots_;
  live_slots_.clear();
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] && items_[i]->live_) live_slots_.push_back(static_cast<std::uint32_t>(i));
  view_live_changes_ = live_changes;
  view_changes_ = changes_;
  return live_slots_;
}

}  // namespace engine
