#pragma once
// Small integer keys for component and service kinds. Each kind gets the next number the first
// time it is asked for, so the maps these keys index (the registry's instances, the world's
// services, a component's own kind) are plain arrays: these are asked many times a frame.
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

using TypeSlot = std::uint32_t;
inline constexpr TypeSlot kNoTypeSlot = 0xffffffffu;

namespace detail {
// The counter behind type_slot(); numbers are handed out once and never reused.
TypeSlot next_type_slot();
}  // namespace detail

template <class T>
TypeSlot type_slot() {
  if constexpr (!std::is_same_v<T, std::remove_cv_t<T>>) {
    return type_slot<std::remove_cv_t<T>>();
  } else {
    static const TypeSlot slot = detail::next_type_slot();
    return slot;
  }
}

// Whether an object's dynamic type is exactly T. The program is linked statically, so each type
// has exactly one type name in it and comparing the names' addresses is enough.
template <class T, class Base>
bool is_exactly(const Base& b) noexcept {
  return typeid(b).name() == typeid(T).name();
}

}  // namespace engine
