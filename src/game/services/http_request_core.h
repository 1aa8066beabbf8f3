#pragma once
// HttpRequestCore: the game's small web client component, a main-scene object. It sends form
// POSTs through the world's HTTP port and hands the finished request back on the main thread;
// it keeps the requests in flight and the last form sent (the "uuid" masked) for the driver.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "platform/http_client.h"

namespace pawspa::Quobrix::Http {

class HttpRequestCore final : public engine::Singleton<HttpRequestCore> {
 public:
  struct InFlight {
    int id = 0;
    std::string url;
    double sent_at = 0;  // game time
  };

  // The client component of the world, or none (the accept press then does nothing).
  static HttpRequestCore* Instance(const engine::World& world) { return instance(world); }

  // Sends the form to `url` and calls `action` with the finished request (also when it failed).
  // Without an action nothing is sent.
  void HTTPPOST(const std::string& url, platform::FormFields form, std::function<void(const platform::HttpResponse&)> action);

  const std::vector<InFlight>& in_flight() const { return in_flight_; }
  // The last form sent, with the "uuid" field's value masked.
  const platform::FormFields& last_form() const { return last_form_; }

 protected:
  void on_destroy() override { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<InFlight> in_flight_;
  platform::FormFields last_form_;
  int next_id_ = 1;
};

}  // namespace pawspa::Quobrix::Http
