#pragma once
// TestRequest: applies a gift-code reply in the code-entry popup. A reply for another game shows
// "UwU" and keeps the window; a code already redeemed on this device ("CodesUsed", lower-cased
// codes each followed by ",") shows "!UwU!"; else the code is recorded and each bundle of a whole
// quantity above 0 and at most the setting "gift_code_max_quantity" is credited. An error shows
// "UwU!" and the fail toast. A reply whose popup was closed meanwhile is still applied.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/services/reward_response.h"

namespace pawspa {

class TestRequest final : public engine::Component {
 public:
  static constexpr const char* kGame = "Pawspa";
  static constexpr const char* kCodesUsedKey = "CodesUsed";
  static constexpr const char* kMaxQuantityKey = "gift_code_max_quantity";
  static constexpr int kDefaultMaxQuantity = 1000000;

  engine::InputField* result = nullptr;

  void OnPasswordSuccess(const std::string& code, const Quobrix::Http::RewardResponse& reply) {
    Apply_Success(world(), this, code, reply);
  }
  void OnPasswordError() { Apply_Error(world(), this); }

  // `receiver` is the open popup's TestRequest, or null when it was closed.
  static void Apply_Success(engine::World& world, TestRequest* receiver, const std::string& code,
                            const Quobrix::Http::RewardResponse& reply);
  static void Apply_Error(engine::World& world, TestRequest* receiver);

  // The codes of a "CodesUsed" text, lower-cased, empty entries dropped.
  static std::vector<std::string> Codes_Used(const std::string& stored);
};

}  // namespace pawspa
