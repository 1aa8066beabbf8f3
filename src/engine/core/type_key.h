#pragma once
// Maps keyed by a component or service kind. The program is linked statically, so each type has
// exactly one type name in it; hashing and comparing the name's address spares hashing and
// comparing its bytes on every lookup (these maps are asked many times a frame).
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <typeindex>
#include <unordered_map>

namespace engine {

struct TypeKeyHash {
  std::size_t operator()(std::type_index t) const noexcept { return std::hash<const void*>{}(t.name()); }
};

struct TypeKeyEqual {
  bool operator()(std::type_index a, std::type_index b) const noexcept { return a.name() == b.name(); }
};

// Whether an object's dynamic type is exactly T, by the same one-name-per-type rule.
template <class T, class Base>
bool is_exactly(const Base& b) noexcept {
  return typeid(b).name() == typeid(T).name();
}

// dynamic_cast, with a quick exact-type test for final kinds (most components), which cannot have
// a further derived type.
template <class T, class Base>
T* kind_cast(Base* b) noexcept {
  if constexpr (std::is_final_v<T>) return b && is_exactly<T>(*b) ? static_cast<T*>(b) : nullptr;
  else return dynamic_cast<T*>(b);
}

template <class V>
using TypeMap = std::unordered_map<std::type_index, V, TypeKeyHash, TypeKeyEqual>;

}  // namespace engine
