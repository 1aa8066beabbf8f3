#pragma once
// The reward service's reply to a gift-code claim and its parser. The reply comes from a peer
// the game does not control: only a JSON object that carries a `bundles` array is a reply at
// all; fields of the wrong kind read as empty, bundles that are not objects are dropped.
#include <optional>
#include <string>
#include <vector>

namespace pawspa::Quobrix::Http {

struct RewardResponseData {
  std::string reply;
  // The amount; none when the reply's value is not a whole number (such a bundle is skipped).
  std::optional<long long> quantity;
  std::string reward_type;
  std::string reward_name;
};

struct RewardResponse {
  int success = 0;
  std::string reply;
  std::string message;
  std::string game;
  std::vector<RewardResponseData> bundles;
};

class RewardResponseParser {
 public:
  // The largest body read as a reply.
  static constexpr std::size_t kMaxText = 64 * 1024;
  // The reply, or none for an empty body, text that is not JSON, not an object, or without a
  // `bundles` array.
  static std::optional<RewardResponse> ParseData(const std::string& text);
};

}  // namespace pawspa::Quobrix::Http
