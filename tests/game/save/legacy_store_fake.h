#pragma once
// The legacy per-player keys of the backend, in memory, for the table tests: stored values in a
// map, a log of every request, failures scripted per key, and replies either at once or held
// until deliver_pending().
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_backend.h"

namespace pawspa::test {

class LegacyStoreFake {
 public:
  struct Request {
    std::string kind;  // "get_user_data"
    std::vector<std::string> keys;
  };
  using OnData = std::function<void(const platform::BackendData&)>;
  using OnError = std::function<void(const std::string&)>;

  std::map<std::string, std::string> user_data;  // stored per-player data
  std::map<std::string, std::string> fail_keys;  // key -> error report for requests naming it
  bool hold_replies = false;                     // true: replies wait for deliver_pending()
  std::vector<Request> requests;

  void read(const std::string& key, OnData on_data, OnError on_error) {
    requests.push_back({"get_user_data", {key}});
    std::function<void()> answer;
    if (auto f = fail_keys.find(key); f != fail_keys.end()) {
      answer = [on_error, why = f->second] { on_error(why); };
    } else {
      platform::BackendData data;
      if (auto v = user_data.find(key); v != user_data.end()) data[key] = v->second;
      answer = [on_data, data] { on_data(data); };
    }
    if (hold_replies) pending_.push_back(std::move(answer));
    else answer();
  }

  // Delivers every held reply, oldest first; returns how many.
  std::size_t deliver_pending() {
    std::size_t n = 0;
    while (!pending_.empty()) {
      auto answer = std::move(pending_.front());
      pending_.pop_front();
      answer();
      ++n;
    }
    return n;
  }
  std::size_t pending() const { return pending_.size(); }

 private:
  std::deque<std::function<void()>> pending_;
};

}  // namespace pawspa::test
