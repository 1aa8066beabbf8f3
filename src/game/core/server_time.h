#pragma once
// The game's clock source: the network time of the last successful query, else the device clock.
// One per world, reached through ServerTime::of(world).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/datetime.h"
#include "engine/core/routine.h"

namespace engine {
class World;
}
namespace platform {
struct TimeQuery;
struct TimeQueryResult;
}  // namespace platform

namespace pawspa {

class ServerTime {
 public:
  // Settings read at every query.
  static constexpr const char* kFirstServerKey = "time_server_1";
  static constexpr const char* kSecondServerKey = "time_server_2";
  static constexpr const char* kPortKey = "time_server_port";
  static constexpr const char* kTimeoutKey = "time_query_timeout_ms";
  static constexpr int kMaxTimeoutMs = 1000;

  explicit ServerTime(engine::World& world);
  ~ServerTime();
  ServerTime(const ServerTime&) = delete;
  ServerTime& operator=(const ServerTime&) = delete;
  // The world's clock source, made on first use.
  static ServerTime& of(engine::World& world);

  // Runs one query now (first server when failNum is even, else the second) and caches the result.
  // Blocks for up to the query's budget: for the pause, after which the app may be killed.
  void Init();
  // The same query without waiting: it runs off the main thread, and `then` runs on the main
  // thread once the answer is in or the budget has passed (unscaled engine time), with the
  // clock left exactly as Init() leaves it. A request while one is pending joins it.
  void Request(std::function<void()> then);
  bool pending() const { return pending_; }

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
  // Shared with the port's thread: posts an answer to the main thread while the clock lives.
  struct Mailbox;
  std::string next_server() const;
  platform::TimeQuery make_query(const std::string& server) const;
  // Logs the outcome and counts a failure: the milliseconds, or -1.
  double take_result(const std::string& server, const platform::TimeQueryResult& r);
  void apply(double ms);
  void finish(int serial, const platform::TimeQueryResult& r);
  engine::Routine deadline(int serial, double seconds);

  engine::World& world_;
  std::shared_ptr<Mailbox> mailbox_;
  std::vector<std::function<void()>> waiting_;
  bool pending_ = false;
  int serial_ = 0;
  std::string pending_server_;
  engine::RoutineId deadline_routine_ = 0;
};

}  // namespace pawspa
