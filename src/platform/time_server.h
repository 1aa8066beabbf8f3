#pragma once
// Port to a network time server: one time query, bounded in time.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct TimeQuery {
  // Host name or IPv4 address, optionally followed by ":port".
  std::string server;
  std::uint16_t default_port = 123;
  // Bound of the whole query, the name lookup included.
  std::chrono::milliseconds budget{1000};
};

struct TimeQueryResult {
  // Whole milliseconds since 1900-01-01 00:00 UTC when the query succeeded.
  std::optional<std::uint64_t> milliseconds_since_1900;
  std::string error;  // why it failed
  bool ok() const { return milliseconds_since_1900.has_value(); }
};

class TimeServer {
 public:
  virtual ~TimeServer() = default;
  // Blocks the caller for at most about query.budget.
  virtual TimeQueryResult query(const TimeQuery& query) = 0;
  // Starts one query and hands its result to `done` once, on any thread. The default answers in
  // place, which suits ports that answer at once; a port that waits on the network answers from
  // a thread of its own.
  virtual void start_query(const TimeQuery& q, std::function<void(TimeQueryResult)> done) { done(query(q)); }
};

}  // namespace platform
