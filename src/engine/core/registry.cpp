#include "engine/core/registry.h"

#include "engine/core/object.h"

namespace engine {

Component* Registry::get_raw(std::type_index type) const {
  auto it = entries_.find(type);
  if (it == entries_.end()) return nullptr;
  Component* c = it->second;
  return c->object().destroyed() ? nullptr : c;
}

bool Registry::claim_raw(std::type_index type, Component* c, InstancePolicy policy) {
  auto it = entries_.find(type);
  if (it == entries_.end() || it->second->object().destroyed() || policy == InstancePolicy::last_wins ||
      it->second == c) {
    entries_[type] = c;
    return true;
  }
  return false;
}

void Registry::release_raw(std::type_index type, const Component* c) {
  auto it = entries_.find(type);
  if (it != entries_.end() && it->second == c) entries_.erase(it);
}

void Registry::release_all(const Component* c) {
  std::erase_if(entries_, [c](const auto& kv) { return kv.second == c; });
}

}  // namespace engine
