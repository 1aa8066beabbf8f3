/*
 * Each backend call becomes a logged request plus a closure holding its work. The request goes
 * through answer(), which either parks it or passes it to settle(), where the script for its kind
 * picks the work or the error; deliver() then runs the choice at once or through the main queue.
 * Because the closures touch the public fields only when they run, a test can change the stored
 * data between a request and its reply. Callbacks may be empty, so each is checked before use.
 */
#include "platform/fake_game_backend.h"

#include <algorithm>

namespace platform {

// The text is stored as the kind of each logged request. The switch has no default, so a compiler
// that checks enum switches can point out a new operation left without a name.
const char* to_string(BackendOp op) {
  switch (op) {
    case BackendOp::login: return "login";
    case BackendOp::display_name: return "display_name";
    case BackendOp::avatar_url: return "avatar_url";
    case BackendOp::server_time: return "server_time";
    case BackendOp::get_user_data: return "get_user_data";
    case BackendOp::update_user_data: return "update_user_data";
    case BackendOp::get_title_data: return "get_title_data";
    case BackendOp::update_statistic: return "update_statistic";
    case BackendOp::leaderboard: return "leaderboard";
    case BackendOp::friend_leaderboard: return "friend_leaderboard";
    case BackendOp::player_profile: return "player_profile";
    case BackendOp::account_info: return "account_info";
    case BackendOp::player_event: return "player_event";
    case BackendOp::execute_script: return "execute_script";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

int FakeGameBackend::count(BackendOp op) const {
  return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const Request& r) { return r.op == op; }));
}

// The detail must match in full: a read of keys a and b is logged as "a,b", which neither "a" nor
// "b,a" finds.
int FakeGameBackend::count(BackendOp op, const std::string& detail) const {
  return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                        [&](const Request& r) { return r.op == op && r.detail == detail; }));
}

void FakeGameBackend::deliver(std::function<void()> fn, int frames) {
  // Without a queue the callback runs before the caller's own call returns, and any delay in
  // frames is ignored.
  if (!queue_) {
    fn();
    return;
  }
  if (frames <= 0) {
    queue_->post(std::move(fn));
    return;
  }
  // Each pass re-posts with one frame less. With frames = 2 the function is posted with 2, then 1,
  // then 0, and runs on the third pass, two later than usual.
  queue_->post([this, fn = std::move(fn), frames]() mutable { deliver(std::move(fn), frames - 1); });
}

void FakeGameBackend::settle(BackendOp op, std::function<void()> work, BackendErrorFn err) {
  Script& s = script(op);
  bool failing = s.fail_always;
  // The countdown is spent when a request is settled, not when it is made, so a held request uses
  // it up on delivery. With fail_next = 2, three settled requests fail, fail and succeed. While
  // fail_always is set the count stays untouched.
  if (!failing && s.fail_next > 0) {
    --s.fail_next;
    failing = true;
  }
  if (failing)
    deliver([err = std::move(err), e = s.error] {
      if (err) err(e);
    }, s.delay_frames);
  else
    deliver(std::move(work), s.delay_frames);
}

void FakeGameBackend::answer(Request request, std::function<void()> work, BackendErrorFn err) {
  // Copied out first because the request is moved into the log before the operation is needed
  // again.
  const BackendOp op = request.op;
  request.kind = to_string(op);
  requests.push_back(std::move(request));
  if (hold_replies || script(op).hold) {
    held_.push_back({op, std::move(work), std::move(err)});
    return;
  }
  settle(op, std::move(work), std::move(err));
}

std::size_t FakeGameBackend::deliver_pending() {
  std::deque<Held> now;
  // Swapping first leaves held_ empty, so a callback that makes another held request adds to the
  // fresh queue instead of the one being walked. That new request waits for the next call.
  now.swap(held_);
  for (auto& h : now) settle(h.op, std::move(h.work), std::move(h.err));
  return now.size();
}

void FakeGameBackend::login_with_custom_id(const std::string& id, bool create_account,
                                           std::function<void(const BackendLogin&)> ok, BackendErrorFn err) {
  answer({{}, {}, BackendOp::login, id}, [this, id, create_account, ok, err] {
    if (!known_player && !create_account) {
      if (err) err({"account_not_found", "no player for this identifier"});
      return;
    }
    // The creation flag is taken before known_player is set: a first login reports true, a repeat
    // reports false.
    BackendLogin login{player_id, !known_player};
    known_player = true;
    custom_id = id;
    logged_in_ = true;
    if (ok) ok(login);
  }, err);
}

void FakeGameBackend::update_display_name(const std::string& name, BackendDoneFn ok, BackendErrorFn err) {
  answer({{}, {}, BackendOp::display_name, name}, [this, name, ok] {
    display_name = name;
    if (ok) ok();
  }, err);
}

void FakeGameBackend::update_avatar_url(const std::string& url, BackendDoneFn ok, BackendErrorFn err) {
  answer({{}, {}, BackendOp::avatar_url, url}, [this, url, ok] {
    avatar_url = url;
    if (ok) ok();
  }, err);
}

void FakeGameBackend::get_server_time(std::function<void(engine::DateTime)> ok, BackendErrorFn err) {
  answer({{}, {}, BackendOp::server_time, {}}, [this, ok] {
    if (ok) ok(server_time);
  }, err);
}

void FakeGameBackend::get_user_data(const std::vector<std::string>& keys, std::function<void(const BackendData&)> ok,
                                    BackendErrorFn err) {
  std::string detail;
  for (const auto& k : keys) detail += (detail.empty() ? "" : ",") + k;
  // Failing keys are looked up when the request is made, and the first match in the order asked
  // supplies the message. The error travels as the work, so a failure scripted for the whole
  // operation still takes precedence.
  for (const auto& k : keys)
    if (auto f = fail_keys.find(k); f != fail_keys.end()) {
      // A failure scripted for one of the keys.
      answer({{}, keys, BackendOp::get_user_data, detail}, [err, e = BackendError{"scripted_failure", f->second}] {
        if (err) err(e);
      }, err);
      return;
    }
  answer({{}, keys, BackendOp::get_user_data, detail}, [this, keys, ok] {
    BackendData out;
    // A key with nothing stored is left out of the result and is not an error.
    for (const auto& k : keys)
      if (auto it = user_data.find(k); it != user_data.end()) out[k] = it->second;
    if (ok) ok(out);
  }, err);
}

void FakeGameBackend::update_user_data(const std::string& key, const std::string& value, BackendDoneFn ok,
                                       BackendErrorFn err) {
  answer({{}, {key}, BackendOp::update_user_data, key}, [this, key, value, ok] {
    user_data[key] = value;
    if (ok) ok();
  }, err);
}

void FakeGameBackend::get_title_data(const std::vector<std::string>& keys, std::function<void(const BackendData&)> ok,
                                     BackendErrorFn err) {
  std::string detail;
  for (const auto& k : keys) detail += (detail.empty() ? "" : ",") + k;
  answer({{}, keys, BackendOp::get_title_data, detail}, [this, keys, ok] {
    BackendData out;
    for (const auto& k : keys)
      if (auto it = title_data.find(k); it != title_data.end()) out[k] = it->second;
    if (ok) ok(out);
  }, err);
}

void FakeGameBackend::update_statistic(const std::string& name, int value, BackendDoneFn ok, BackendErrorFn err) {
  answer({{}, {}, BackendOp::update_statistic, name}, [this, name, value, ok] {
    statistics[name] = value;
    if (ok) ok();
  }, err);
}

void FakeGameBackend::execute_script(const std::string& name, const std::string& arguments,
                                     std::function<void(const std::string&)> ok, BackendErrorFn err) {
  answer(
      {{}, {}, BackendOp::execute_script, name},
      [this, name, arguments, ok] {
        // Recorded only when the script succeeds, whereas the request log also holds failed and
        // waiting calls.
        script_calls.push_back({name, arguments});
        if (ok) ok(script_result);
      },
      err);
}

void FakeGameBackend::write_player_event(const std::string& name, const BackendData& body, BackendDoneFn ok,
                                         BackendErrorFn err) {
  answer({{}, {}, BackendOp::player_event, name}, [this, name, body, ok] {
    player_events.push_back({name, body});
    if (ok) ok();
  }, err);
}

void FakeGameBackend::board(BackendOp op, const Leaderboard& source, const std::string& statistic, int start, int max,
                            std::function<void(const Leaderboard&)> ok, BackendErrorFn err) {
  // The board is captured by reference and read at reply time, so it must outlive the request;
  // both callers pass member fields. Rows keep their stored order: positions 8 to 14 with start 10
  // and max 3 give 10, 11 and 12. The statistic name is only logged and does not select rows.
  answer({{}, {}, op, statistic}, [&source, start, max, ok] {
    Leaderboard out;
    for (const auto& e : source)
      if (e.position >= start && static_cast<int>(out.size()) < max) out.push_back(e);
    if (ok) ok(out);
  }, err);
}

void FakeGameBackend::get_leaderboard(const std::string& statistic, int start, int max,
                                      std::function<void(const Leaderboard&)> ok, BackendErrorFn err) {
  board(BackendOp::leaderboard, global_board, statistic, start, max, std::move(ok), std::move(err));
}

void FakeGameBackend::get_friend_leaderboard(const std::string& statistic, int start, int max,
                                             std::function<void(const Leaderboard&)> ok, BackendErrorFn err) {
  board(BackendOp::friend_leaderboard, friends_board, statistic, start, max, std::move(ok), std::move(err));
}

namespace {

// The record of `id` in `table`, to `ok`, or "not_found" to `err`.
template <class T>
void answer_lookup(const std::map<std::string, T>& table, const std::string& id, const std::function<void(const T&)>& ok,
                   const BackendErrorFn& err) {
  auto it = table.find(id);
  if (it == table.end()) {
    if (err) err({"not_found", "nothing stored for " + id});
    return;
  }
  if (ok) ok(it->second);
}

}  // namespace

void FakeGameBackend::get_player_profile(const std::string& id, std::function<void(const PlayerProfile&)> ok,
                                         BackendErrorFn err) {
  // The error callback is handed over twice, once for a scripted failure and once inside the work
  // for an unknown id; only one of the two paths runs.
  answer({{}, {}, BackendOp::player_profile, id}, [this, id, ok, err] { answer_lookup(profiles, id, ok, err); }, err);
}

void FakeGameBackend::get_account_info(const std::string& id, std::function<void(const AccountInfo&)> ok,
                                       BackendErrorFn err) {
  answer({{}, {}, BackendOp::account_info, id}, [this, id, ok, err] { answer_lookup(accounts, id, ok, err); }, err);
}

}  // namespace platform
