/*
 * Wraps another GameBackend and decides call by call whether to forward it or answer it with a
 * scripted error. The three public counters are the switch: a call that finds its counter above
 * zero uses one up, does not reach the wrapped backend and drops its success callback. In the
 * other cases the callbacks are moved on and the wrapped backend answers them. The counters are
 * plain integers without a lock.
 */
#pragma once
// A backend that passes every request on to another one, except the next per-player data writes,
// reads or server script calls it was told to fail: those answer with an error on the next pass of
// the main-thread queue (never inside the call), as a backend that lost the connection would. The
// driver's "backend fail update|read|script" uses it.
#include <memory>

#include "engine/core/main_queue.h"
#include "platform/game_backend.h"

namespace platform {

class ScriptedFailureBackend final : public GameBackend {
 public:
  // `inner` must not be null, since it is dereferenced without a check. The queue is held by
  // reference and must outlive this object; the wrapped backend is shared.
  ScriptedFailureBackend(std::shared_ptr<GameBackend> inner, engine::MainQueue& queue)
      : inner_(std::move(inner)), queue_(queue) {}

  // Set to 2, the next two writes fail and the third goes through. The count drops when the call
  // is made, not when its error arrives.
  int fail_updates = 0;  // this many per-player data writes fail next
  int fail_reads = 0;    // this many per-player data reads fail next
  int fail_scripts = 0;  // this many server script calls fail next
  GameBackend& inner() { return *inner_; }

  using GameBackend::get_user_data;
  void login_with_custom_id(const std::string& id, bool create, std::function<void(const BackendLogin&)> ok,
                            BackendErrorFn err) override {
    inner_->login_with_custom_id(id, create, std::move(ok), std::move(err));
  }
  bool logged_in() const override { return inner_->logged_in(); }
  void update_display_name(const std::string& name, BackendDoneFn ok, BackendErrorFn err) override {
    inner_->update_display_name(name, std::move(ok), std::move(err));
  }
  void update_avatar_url(const std::string& url, BackendDoneFn ok, BackendErrorFn err) override {
    inner_->update_avatar_url(url, std::move(ok), std::move(err));
  }
  void get_server_time(std::function<void(engine::DateTime)> ok, BackendErrorFn err) override {
    inner_->get_server_time(std::move(ok), std::move(err));
  }
  // The one-callback form in the base class calls this override, so its reads use up `fail_reads`
  // too and receive the scripted error as a result with ok false.
  void get_user_data(const std::vector<std::string>& keys, std::function<void(const BackendData&)> ok,
                     BackendErrorFn err) override {
    if (take(fail_reads)) return fail(std::move(err));
    inner_->get_user_data(keys, std::move(ok), std::move(err));
  }
  // A failed write leaves the stored value as it was, because the wrapped backend is not asked.
  void update_user_data(const std::string& key, const std::string& value, BackendDoneFn ok,
                        BackendErrorFn err) override {
    if (take(fail_updates)) return fail(std::move(err));
    inner_->update_user_data(key, value, std::move(ok), std::move(err));
  }
  void get_title_data(const std::vector<std::string>& keys, std::function<void(const BackendData&)> ok,
                      BackendErrorFn err) override {
    inner_->get_title_data(keys, std::move(ok), std::move(err));
  }
  void update_statistic(const std::string& name, int value, BackendDoneFn ok, BackendErrorFn err) override {
    inner_->update_statistic(name, value, std::move(ok), std::move(err));
  }
  // The script does not run at all when the failure is scripted, so a caller sees an error with
  // nothing changed.
  void execute_script(const std::string& name, const std::string& arguments, std::function<void(const std::string&)> ok,
                      BackendErrorFn err) override {
    if (take(fail_scripts)) return fail(std::move(err));
    inner_->execute_script(name, arguments, std::move(ok), std::move(err));
  }
  void write_player_event(const std::string& name, const BackendData& body, BackendDoneFn ok,
                          BackendErrorFn err) override {
    inner_->write_player_event(name, body, std::move(ok), std::move(err));
  }
  void get_leaderboard(const std::string& statistic, int start, int max, std::function<void(const Leaderboard&)> ok,
                       BackendErrorFn err) override {
    inner_->get_leaderboard(statistic, start, max, std::move(ok), std::move(err));
  }
  void get_friend_leaderboard(const std::string& statistic, int start, int max,
                              std::function<void(const Leaderboard&)> ok, BackendErrorFn err) override {
    inner_->get_friend_leaderboard(statistic, start, max, std::move(ok), std::move(err));
  }
  void get_player_profile(const std::string& id, std::function<void(const PlayerProfile&)> ok,
                          BackendErrorFn err) override {
    inner_->get_player_profile(id, std::move(ok), std::move(err));
  }
  void get_account_info(const std::string& id, std::function<void(const AccountInfo&)> ok,
                        BackendErrorFn err) override {
    inner_->get_account_info(id, std::move(ok), std::move(err));
  }

 private:
  // Takes the counter by reference and uses up one failure. Zero and negative counts mean no
  // failure and are left alone, so the counter does not run below zero here.
  static bool take(int& n) {
    if (n <= 0) return false;
    --n;
    return true;
  }
  // Posting keeps the promise of GameBackend that an answer never comes inside the call that sent
  // the request. The task owns the callback and does not capture this object, so it can still run
  // after the object is gone. An empty callback is skipped.
  void fail(BackendErrorFn err) {
    queue_.post([err = std::move(err)] {
      if (err) err(BackendError{"scripted_failure", "the driver told the backend to fail"});
    });
  }

  std::shared_ptr<GameBackend> inner_;
  engine::MainQueue& queue_;
};

}  // namespace platform
