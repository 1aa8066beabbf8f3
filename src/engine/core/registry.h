#pragma once
// The world's registry of "one instance per kind" components. An entry whose object is being
// destroyed no longer counts, so a fresh copy can claim its kind in the same frame. Entries are
// indexed by the kind's type_slot().
#include <cstddef>
#include <vector>

#include "engine/core/type_key.h"

namespace engine {

class Component;

enum class InstancePolicy {
  first_wins,  // a later copy destroys itself
  last_wins,   // a later copy takes over the entry
};

class Registry {
 public:
  template <class T>
  T* get() const {
    Component* c = get_raw(type_slot<T>());
    return c ? static_cast<T*>(c) : nullptr;
  }
  // Returns true when `c` now holds the entry of kind T.
  template <class T>
  bool claim(T& c, InstancePolicy policy = InstancePolicy::first_wins) {
    return claim_raw(type_slot<T>(), &c, policy);
  }
  template <class T>
  void release(T& c) {
    release_raw(type_slot<T>(), &c);
  }
  // Drops every entry held by this component (called when it is destroyed).
  void release_all(const Component* c);
  void clear() {
    entries_.clear();
    count_ = 0;
  }
  std::size_t size() const { return count_; }

  Component* get_raw(TypeSlot type) const;
  bool claim_raw(TypeSlot type, Component* c, InstancePolicy policy);
  void release_raw(TypeSlot type, const Component* c);

 private:
  std::vector<Component*> entries_;  // by kind; null where none is held
  std::size_t count_ = 0;
};

}  // namespace engine
