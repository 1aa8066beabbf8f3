#pragma once
// Test stand-in for the time server port: answers from a script and records every query. While
// held, started queries wait for release() (a server slow to reply, or one whose reply is lost).
#include <functional>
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
    return answer_for(q);
  }
  void start_query(const TimeQuery& q, std::function<void(TimeQueryResult)> done) override {
    if (!holding_) {
      done(query(q));
      return;
    }
    queries_.push_back(q);
    held_.push_back({q, std::move(done)});
  }
  void hold() { holding_ = true; }
  std::size_t held() const { return held_.size(); }
  // Answers every held query as the server now would, or drops them (lost replies).
  void release(bool answer = true) {
    holding_ = false;
    auto held = std::move(held_);
    held_.clear();
    for (auto& [q, done] : held)
      if (answer) done(answer_for(q));
  }
  const std::vector<TimeQuery>& queries() const { return queries_; }

 private:
  TimeQueryResult answer_for(const TimeQuery& q) const {
    TimeQueryResult r;
    if (auto it = answers_.find(q.server); it != answers_.end()) r.milliseconds_since_1900 = it->second;
    else r.error = "no reply within " + std::to_string(q.budget.count()) + " ms";
    return r;
  }
  struct Held {
    TimeQuery query;
    std::function<void(TimeQueryResult)> done;
  };
  bool holding_ = false;
  std::vector<Held> held_;
  std::map<std::string, std::uint64_t> answers_;
  std::vector<TimeQuery> queries_;
};

}  // namespace platform
