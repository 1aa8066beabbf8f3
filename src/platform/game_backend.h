#pragma once
// The hosted game backend, as far as the game uses it. Every reply is delivered on the main
// thread; an implementation that works elsewhere posts its replies to the main-thread queue.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct GetUserDataResult {
  bool ok = false;
  std::string error;                          // the backend's error report when !ok
  std::map<std::string, std::string> data;    // key -> stored value, for the keys that hold one
};

class GameBackend {
 public:
  virtual ~GameBackend() = default;
  // Reads the player's per-player data under `keys`; keys without a value are left out of the reply.
  virtual void get_user_data(std::vector<std::string> keys, std::function<void(GetUserDataResult)> on_done) = 0;
};

}  // namespace platform
