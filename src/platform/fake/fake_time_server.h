#pragma once
// Test stand-in for the time server port: answers from a script and records every query.
#include <map>
#include <string>
#include <vector>

#include "platform/time_server.h"

namespace platform {

class FakeTimeServer final : public TimeServer {
 public:
  // Queries to `server` answer with these milliseconds since 1900 (until changed).
  void answer(const std::string& server, std::uint64_t milliseconds_since_1900) {
    answers_[server] = milliseconds_since_1900;
  }
  // Queries to `server` fail (the default for a server never answered).
  void fail(const std::string& server) { answers_.erase(server); }

  TimeQueryResult query(const TimeQuery& q) override {
    queries_.push_back(q);
    TimeQueryResult r;
    if (auto it = answers_.find(q.server); it != answers_.end()) r.milliseconds_since_1900 = it->second;
    else r.error = "no reply within " + std::to_string(q.budget.count()) + " ms";
    return r;
  }
  const std::vector<TimeQuery>& queries() const { return queries_; }

 private:
  std::map<std::string, std::uint64_t> answers_;
  std::vector<TimeQuery> queries_;
};

}  // namespace platform
