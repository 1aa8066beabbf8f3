#pragma once
// In-memory game backend for tests and the headless driver: per-player data in a map, a log of
// every request, failures scripted per key, and replies either at once or held until
// deliver_pending() (a test or a frame hook calls it, which keeps replies on the main thread).
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_backend.h"

namespace platform {

class FakeGameBackend final : public GameBackend {
 public:
  struct Request {
    std::string kind;               // "get_user_data"
    std::vector<std::string> keys;
  };

  std::map<std::string, std::string> user_data;   // stored per-player data
  std::map<std::string, std::string> fail_keys;   // key -> error report for requests naming it
  bool hold_replies = false;                      // true: replies wait for deliver_pending()
  std::vector<Request> requests;

  void get_user_data(std::vector<std::string> keys, std::function<void(GetUserDataResult)> on_done) override {
    requests.push_back({"get_user_data", keys});
    GetUserDataResult result;
    result.ok = true;
    for (const std::string& key : keys) {
      if (auto f = fail_keys.find(key); f != fail_keys.end()) {
        result = GetUserDataResult{false, f->second, {}};
        break;
      }
      if (auto v = user_data.find(key); v != user_data.end()) result.data[key] = v->second;
    }
    if (hold_replies) {
      pending_.emplace_back(std::move(on_done), std::move(result));
    } else {
      on_done(std::move(result));
    }
  }

  // Delivers every held reply, oldest first; returns how many.
  std::size_t deliver_pending() {
    std::size_t n = 0;
    while (!pending_.empty()) {
      auto [done, result] = std::move(pending_.front());
      pending_.pop_front();
      done(std::move(result));
      ++n;
    }
    return n;
  }

  std::size_t pending() const { return pending_.size(); }

 private:
  std::deque<std::pair<std::function<void(GetUserDataResult)>, GetUserDataResult>> pending_;
};

}  // namespace platform
