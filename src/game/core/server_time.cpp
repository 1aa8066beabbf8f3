#include "game/core/server_time.h"

#include <algorithm>
#include <memory>

#include "engine/core/world.h"
#include "platform/time_server.h"

namespace pawspa {

namespace {
const char* const kDefaultFirstServer = "pool.ntp.org";
const char* const kDefaultSecondServer = "time.google.com";

engine::DateTime ntp_epoch() { return engine::DateTime::from_civil_or_min({1900, 1, 1}); }
}  // namespace

ServerTime& ServerTime::of(engine::World& world) {
  if (auto* st = world.service<ServerTime>()) return *st;
  auto made = std::make_shared<ServerTime>(world);
  world.provide<ServerTime>(made);
  return *made;
}

engine::DateTime ServerTime::CurrentTime() const {
  return isInitialized ? cachedTime : world_.device_clock().local_now();
}

double ServerTime::NetTime(const std::string& server) {
  auto* port = world_.service<platform::TimeServer>();
  const auto& settings = world_.settings();
  platform::TimeQueryResult r;
  if (port == nullptr) {
    r.error = "no time server port";
  } else {
    platform::TimeQuery q;
    q.server = server;
    q.default_port = static_cast<std::uint16_t>(std::clamp(settings.get_int(kPortKey, 123), 1, 65535));
    q.budget = std::chrono::milliseconds(std::clamp(settings.get_int(kTimeoutKey, kMaxTimeoutMs), 1, kMaxTimeoutMs));
    r = port->query(q);
  }
  if (!r.ok()) {
    world_.log().warning("Could not get " + server + " time");
    world_.log().warning(r.error);
    ++failNum;
    return -1;
  }
  world_.log().info("Time pulled from " + server);
  return static_cast<double>(*r.milliseconds_since_1900);
}

double ServerTime::NetTime_First() {
  return NetTime(world_.settings().get_string(kFirstServerKey, kDefaultFirstServer));
}

double ServerTime::NetTime_Second() {
  return NetTime(world_.settings().get_string(kSecondServerKey, kDefaultSecondServer));
}

void ServerTime::Init() {
  const double ms = failNum % 2 == 0 ? NetTime_First() : NetTime_Second();
  if (ms != -1) {
    world_.log().info("Time pulled from the internet!");
    const auto utc = engine::DateTime(ntp_epoch().ticks() + static_cast<std::int64_t>(ms) * 10'000);
    cachedTime = utc.add_seconds(world_.device_clock().utc_offset_minutes() * 60.0);
    isInitialized = true;
  } else {
    cachedTime = world_.device_clock().local_now();
    isInitialized = false;
  }
}

}  // namespace pawspa
