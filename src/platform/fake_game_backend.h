#pragma once
// An in-memory backend for tests: player data, title data and the clock are plain fields; every
// kind of request can be made to fail, to answer some frames late or to wait until the test
// delivers it; every request is logged in order. Made with a main-thread queue, it answers
// through the queue (on a later frame); made without one, it answers at once.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/main_queue.h"
#include "platform/game_backend.h"

namespace platform {

enum class BackendOp {
  login,
  display_name,
  avatar_url,
  server_time,
  get_user_data,
  update_user_data,
  get_title_data,
  update_statistic,
  leaderboard,
  friend_leaderboard,
  player_profile,
  account_info,
  player_event,
  execute_script,
};
inline constexpr int kBackendOpCount = 14;
const char* to_string(BackendOp op);

class FakeGameBackend final : public GameBackend {
 public:
  struct Request {
    std::string kind;               // "get_user_data", "login", ...
    std::vector<std::string> keys;  // the keys a data read asked for
    BackendOp op = BackendOp::get_user_data;
    std::string detail;             // the keys (joined by ","), key or name the request carried
  };
  struct Script {
    int fail_next = 0;     // this many requests of the kind fail, then they succeed again
    bool fail_always = false;
    bool hold = false;     // requests wait until deliver_pending()
    int delay_frames = 0;  // answers come this many frames later than usual (queue only)
    BackendError error{"scripted_failure", "the fake backend was told to fail"};
  };

  FakeGameBackend() = default;
  explicit FakeGameBackend(engine::MainQueue& queue) : queue_(&queue) {}

  Script& script(BackendOp op) { return scripts_[static_cast<int>(op)]; }
  void fail_next(BackendOp op, int n = 1) { script(op).fail_next = n; }
  void fail_always(BackendOp op, bool on = true) { script(op).fail_always = on; }
  void hold(BackendOp op, bool on = true) { script(op).hold = on; }
  void set_delay_frames(BackendOp op, int frames) { script(op).delay_frames = frames; }
  // Answers every held request, oldest first, as the scripts now say; returns how many.
  std::size_t deliver_pending();
  std::size_t pending() const { return held_.size(); }

  int count(BackendOp op) const;
  int count(BackendOp op, const std::string& detail) const;

  // The backend's state, open to the test.
  std::map<std::string, std::string> user_data;
  std::map<std::string, std::string> fail_keys;  // data reads naming the key fail with this report
  bool hold_replies = false;                     // every request waits until deliver_pending()
  std::vector<Request> requests;
  std::string player_id = "FAKE0000PLAYER01";
  bool known_player = false;  // whether the custom id already has a player (login reports creation)
  std::string custom_id;      // the identifier of the last login
  std::string display_name;
  std::string avatar_url;
  engine::DateTime server_time = engine::DateTime::from_civil_or_min({2025, 1, 1, 9, 0, 0, 0});
  BackendData title_data;
  std::map<std::string, int> statistics;
  // The player events written, oldest first.
  struct PlayerEvent {
    std::string name;
    BackendData body;
  };
  std::vector<PlayerEvent> player_events;
  // The server scripts run, oldest first, and the result every script answers with.
  struct ScriptCall {
    std::string name;
    std::string arguments;
  };
  std::vector<ScriptCall> script_calls;
  std::string script_result = "{}";
  // Leaderboard replies as scripted (the request's start and count cut them), profiles and
  // accounts by player id (an unknown id fails with "not_found").
  Leaderboard global_board;
  Leaderboard friends_board;
  std::map<std::string, PlayerProfile> profiles;
  std::map<std::string, AccountInfo> accounts;

  using GameBackend::get_user_data;
  void login_with_custom_id(const std::string& custom_id, bool create_account,
                            std::function<void(const BackendLogin&)> ok, BackendErrorFn err) override;
  bool logged_in() const override { return logged_in_; }
  void update_display_name(const std::string& name, BackendDoneFn ok, BackendErrorFn err) override;
  void update_avatar_url(const std::string& url, BackendDoneFn ok, BackendErrorFn err) override;
  void get_server_time(std::function<void(engine::DateTime)> ok, BackendErrorFn err) override;
  void get_user_data(const std::vector<std::string>& keys, std::function<void(const BackendData&)> ok,
                     BackendErrorFn err) override;
  void update_user_data(const std::string& key, const std::string& value, BackendDoneFn ok,
                        BackendErrorFn err) override;
  void get_title_data(const std::vector<std::string>& keys, std::function<void(const BackendData&)> ok,
                      BackendErrorFn err) override;
  void update_statistic(const std::string& name, int value, BackendDoneFn ok, BackendErrorFn err) override;
  void execute_script(const std::string& name, const std::string& arguments, std::function<void(const std::string&)> ok,
                      BackendErrorFn err) override;
  void write_player_event(const std::string& name, const BackendData& body, BackendDoneFn ok,
                          BackendErrorFn err) override;
  void get_leaderboard(const std::string& statistic, int start, int max, std::function<void(const Leaderboard&)> ok,
                       BackendErrorFn err) override;
  void get_friend_leaderboard(const std::string& statistic, int start, int max,
                              std::function<void(const Leaderboard&)> ok, BackendErrorFn err) override;
  void get_player_profile(const std::string& id, std::function<void(const PlayerProfile&)> ok,
                          BackendErrorFn err) override;
  void get_account_info(const std::string& id, std::function<void(const AccountInfo&)> ok,
                        BackendErrorFn err) override;

 private:
  void board(BackendOp op, const Leaderboard& source, const std::string& statistic, int start, int max,
             std::function<void(const Leaderboard&)> ok, BackendErrorFn err);
  // Logs the request and answers it by its script: `work` runs on success (at answer time),
  // `err` on failure.
  void answer(Request request, std::function<void()> work, BackendErrorFn err);
  void settle(BackendOp op, std::function<void()> work, BackendErrorFn err);
  void deliver(std::function<void()> fn, int frames);

  engine::MainQueue* queue_ = nullptr;
  Script scripts_[kBackendOpCount];
  struct Held {
    BackendOp op;
    std::function<void()> work;
    BackendErrorFn err;
  };
  std::deque<Held> held_;
  bool logged_in_ = false;
};

}  // namespace platform
