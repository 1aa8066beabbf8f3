#pragma once
// The names of a staff class's portrait sprites, one per look ("<list>_00" to "<list>_19").
#include <string>
#include <vector>

namespace pawspa {

inline constexpr int kStaffLooks = 20;

inline std::vector<std::string> portraits(const std::string& list) {
  std::vector<std::string> names;
  for (int look = 0; look < kStaffLooks; ++look) names.push_back(list + (look < 10 ? "_0" : "_") + std::to_string(look));
  return names;
}

}  // namespace pawspa
