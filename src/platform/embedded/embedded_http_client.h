#pragma once
// The web as the game ships it: no network is used. Two small services answer from the shipped
// data, on the next frame through the main-thread queue:
// - the reward service: a form POST to a path ending in "/api/claimV2/" answers from the code
//   table "Backend/reward_codes" (codes in lower case; an unknown code is a 404 without rewards);
// - the avatar pictures: "https://avatars.pawspa.example/NAME.png" is a small drawn PNG, made from
//   the name (a NAME beginning with "missing" is a 404).
// Every other address fails as it would without a network.
#include <memory>
#include <string>

#include "platform/http_client.h"

namespace engine {
class World;
}

namespace platform {

class EmbeddedHttpClient final : public HttpClient {
 public:
  static constexpr const char* kCodesResource = "Backend/reward_codes";
  static constexpr const char* kClaimPath = "/api/claimV2/";
  static constexpr const char* kPictureHost = "avatars.pawspa.example";

  explicit EmbeddedHttpClient(engine::World& world) : world_(world), open_(std::make_shared<std::size_t>(0)) {}

  void send(HttpRequest request, HttpDoneFn done) override;
  std::size_t in_flight() const override { return *open_; }

  // The reply of the reward service to a form body.
  HttpResponse claim(const std::string& form_body);
  // A drawn picture for the name (64 x 64 pixels).
  static std::string picture(const std::string& name);

 private:
  engine::World& world_;
  std::shared_ptr<std::size_t> open_;
};

}  // namespace platform
