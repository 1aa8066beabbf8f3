#pragma once
// The title's server script "UpdatePlayerRank" as the embedded backend runs it: it sets the
// caller's statistic "Ranking Honor" to the "Honor" it is given. The caller is a game client and
// is not trusted: the value must be a whole number from 0 to the largest 32-bit int.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

inline constexpr const char* kUpdatePlayerRank = "UpdatePlayerRank";
inline constexpr const char* kRankingHonor = "Ranking Honor";

struct RankHonor {
  std::optional<int> honor;  // the value to store, or none
  std::string refusal;       // why none
};

// The honor an UpdatePlayerRank call stores, or why the call is refused.
RankHonor rank_honor_of(const nlohmann::json& arguments);

}  // namespace platform
