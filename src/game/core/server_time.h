#pragma once
// The game's clock source: the network time of the last successful query, else the device clock.
// One per world, reached through ServerTime::of(world).
#include <string>

#include "engine/core/datetime.h"

namespace engine {
class World;
}

namespace pawspa {

class ServerTime {
 public:
  // Settings read at every query.
  static constexpr const char* kFirstServerKey = "time_server_1";
  static constexpr const char* kSecondServerKey = "time_server_2";
  static constexpr const char* kPortKey = "time_server_port";
  static constexpr const char* kTimeoutKey = "time_query_timeout_ms";
  static constexpr int kMaxTimeoutMs = 1000;

  explicit ServerTime(engine::World& world) : world_(world) {}
  // The world's clock source, made on first use.
  static ServerTime& of(engine::World& world);

  // Runs one query now (first server when failNum is even, else the second) and caches the result.
  void Init();
  // cachedTime after a successful query, else the device clock's local time at this moment.
  engine::DateTime Now() const { return CurrentTime(); }
  engine::DateTime CurrentTime() const;
  // One exchange with the named server: milliseconds since 1900-01-01 00:00 UTC, or -1.
  double NetTime(const std::string& server);
  double NetTime_First();
  double NetTime_Second();

  engine::DateTime cachedTime;
  bool isInitialized = false;
  int failNum = 0;

 private:
  engine::World& world_;
};

}  // namespace pawspa
