#pragma once
// An order-keeping JSON object with room for its members made up front. Its members sit in a
// vector under const keys, so each time it grows it copies (it cannot move) the members it
// already holds, lists and all: a dump section that adds a long list and then more members
// copies the list. An object made with room for all of them never grows.
#include <cstddef>
#include <nlohmann/json.hpp>

namespace engine {

inline nlohmann::ordered_json json_object(std::size_t members) {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  o.get_ref<nlohmann::ordered_json::object_t&>().reserve(members);
  return o;
}

}  // namespace engine
