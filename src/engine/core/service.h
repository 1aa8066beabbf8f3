#pragma once
// Engine services that live in the world and are made on first use.
#include <memory>

#include "engine/core/world.h"

namespace engine {

// The world's service of type T, made (from the world) when it does not exist yet.
template <class T>
T& ensure_service(World& world) {
  if (T* s = world.service<T>()) return *s;
  auto made = std::make_shared<T>(world);
  T& ref = *made;
  world.provide<T>(std::move(made));
  return ref;
}

}  // namespace engine
