#pragma once
// The main scene with its web on a loopback server the test starts: the libcurl client with
// plain http to 127.0.0.1 allowed and a one-second time-out, the reward service's address on the
// server, and a fake device. `pump_until` runs frames until a condition holds, letting the server
// answer in real time.
#include <chrono>
#include <memory>
#include <thread>

#include "game/core/core_fixture.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/fake/fake_device.h"
#include "support/loopback_http_server.h"

namespace pawspa::testing {

class OnlineFixture : public CoreFixture {
 protected:
  void start_online(testsupport::LoopbackHttpServer::Handler handler) {
    server = std::make_unique<testsupport::LoopbackHttpServer>(std::move(handler));
    auto& s = world->settings();
    s.set("RewardsURL", server->url("/api/claimV2/"));
    s.set("gameName", "Pawspa");
    s.set("gift_code_max_quantity", 1000000);
    s.set("developer_pass_phrase", "dog!move@tub@rank!");
    s.set(platform::CurlHttpOptions::kLoopbackHttpKey, true);
    s.set(platform::CurlHttpOptions::kTimeoutKey, 1.0);
    web = std::make_shared<platform::CurlHttpClient>(world->main_queue(), world->log(),
                                                     platform::CurlHttpOptions::from_settings(s));
    world->provide<platform::HttpClient>(web);
    device = std::make_shared<platform::FakeDeviceInfo>();
    world->provide<platform::DeviceInfo>(device);
  }

  // Frames of 1/60 s until `done` holds; false after `seconds` of real time.
  bool pump_until(const std::function<bool()>& done, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      world->frame(kFrame);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  std::unique_ptr<testsupport::LoopbackHttpServer> server;
  std::shared_ptr<platform::CurlHttpClient> web;
  std::shared_ptr<platform::FakeDeviceInfo> device;
};

}  // namespace pawspa::testing
