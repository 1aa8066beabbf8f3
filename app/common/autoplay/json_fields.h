#pragma once
// Reading the dump's sections: a field or null, a number or 0.
#include <nlohmann/json.hpp>

namespace autoplay {

using Json = nlohmann::ordered_json;

inline const Json& field(const Json& j, const char* key) {
  static const Json none;
  return j.is_object() && j.contains(key) ? j[key] : none;
}
// Of a section just read: a copy, as the section goes at the end of the statement.
inline Json field(Json&& j, const char* key) { return field(static_cast<const Json&>(j), key); }

inline double number(const Json& j, const char* key) {
  const Json& v = field(j, key);
  return v.is_number() ? v.get<double>() : 0;
}

// A flag: true only when the field is there and true.
inline bool flag(const Json& j, const char* key) {
  const Json& v = field(j, key);
  return v.is_boolean() && v.get<bool>();
}

}  // namespace autoplay
