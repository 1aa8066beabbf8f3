#pragma once
// Port to the game backend: the guest account, the player's profile and key/value data, the
// title's key/value data, statistics, server scripts and the backend's clock.
//
// Every request answers exactly once, through either its success or its error callback, and
// always later on the main thread (through the world's main-thread queue), never inside the
// call that sent it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/datetime.h"

namespace platform {

struct BackendError {
  std::string code;     // short machine-readable kind: "offline", "not_logged_in", "timeout", ...
  std::string message;  // human-readable detail for the log
  // "code: message", the text written to the log.
  std::string report() const { return message.empty() ? code : code + ": " + message; }
};

struct BackendLogin {
  std::string player_id;     // the backend's id of the player (stable for one custom id)
  bool newly_created = false;
};

using BackendData = std::map<std::string, std::string>;

// The reply to a per-player data read in one value (the form the saved tables use).
struct GetUserDataResult {
  bool ok = false;
  std::string error;  // the backend's error report when !ok
  BackendData data;   // key -> stored value, for the keys that hold one
};
// One entry of a leaderboard reply.
struct LeaderboardEntry {
  std::string player_id;
  std::string display_name;  // "" when the profile has none
  int position = 0;          // counted from 0
  int value = 0;             // the statistic's value
  std::string avatar_url;    // "" when the profile has none
};
using Leaderboard = std::vector<LeaderboardEntry>;

struct PlayerProfile {
  std::string player_id;
  std::string display_name;
  std::string avatar_url;
};

struct AccountInfo {
  std::string player_id;
  std::string social_id;  // the linked social-network id, "" when none
};

using BackendErrorFn = std::function<void(const BackendError&)>;
using BackendDoneFn = std::function<void()>;

class GameBackend {
 public:
  virtual ~GameBackend() = default;

  // Signs in with a custom identifier; with create_account an unknown identifier makes a new player.
  virtual void login_with_custom_id(const std::string& custom_id, bool create_account,
                                    std::function<void(const BackendLogin&)> ok, BackendErrorFn err) = 0;
  virtual bool logged_in() const = 0;

  // Profile of the signed-in player.
  virtual void update_display_name(const std::string& name, BackendDoneFn ok, BackendErrorFn err) = 0;
  virtual void update_avatar_url(const std::string& url, BackendDoneFn ok, BackendErrorFn err) = 0;

  // The backend's current time (universal time).
  virtual void get_server_time(std::function<void(engine::DateTime utc)> ok, BackendErrorFn err) = 0;

  // Per-player key/value data: the values of the keys asked for that exist (missing keys are
  // simply absent from the reply, so an empty map means "nothing stored").
  virtual void get_user_data(const std::vector<std::string>& keys, std::function<void(const BackendData&)> ok,
                             BackendErrorFn err) = 0;
  // The same read with one callback for both outcomes.
  void get_user_data(std::vector<std::string> keys, std::function<void(GetUserDataResult)> on_done) {
    get_user_data(
        keys, [on_done](const BackendData& d) { on_done(GetUserDataResult{true, {}, d}); },
        [on_done](const BackendError& e) { on_done(GetUserDataResult{false, e.report(), {}}); });
  }
  virtual void update_user_data(const std::string& key, const std::string& value, BackendDoneFn ok,
                                BackendErrorFn err) = 0;

  // Title-wide key/value data (read only for the game).
  virtual void get_title_data(const std::vector<std::string>& keys, std::function<void(const BackendData&)> ok,
                              BackendErrorFn err) = 0;

  // Player statistics (the leaderboard values).
  virtual void update_statistic(const std::string& name, int value, BackendDoneFn ok, BackendErrorFn err) = 0;
  // Runs the title's server script `name` for the signed-in player with its argument object (JSON
  // text); the reply is the script's result (JSON text). A script that refuses its arguments
  // answers through err, having changed nothing.
  virtual void execute_script(const std::string& name, const std::string& arguments,
                              std::function<void(const std::string& result)> ok, BackendErrorFn err) = 0;
  // A player event of that name with its body of text fields, for the backend's event log.
  virtual void write_player_event(const std::string& name, const BackendData& body, BackendDoneFn ok,
                                  BackendErrorFn err) = 0;

  // Leaderboards of a statistic, best first: at most `max_results` entries from position
  // `start_position`, each with its profile's display name and avatar address; the friends form
  // covers the signed-in player and their friends.
  virtual void get_leaderboard(const std::string& statistic, int start_position, int max_results,
                               std::function<void(const Leaderboard&)> ok, BackendErrorFn err) = 0;
  virtual void get_friend_leaderboard(const std::string& statistic, int start_position, int max_results,
                                      std::function<void(const Leaderboard&)> ok, BackendErrorFn err) = 0;
  // A player's profile (display name and avatar address).
  virtual void get_player_profile(const std::string& player_id, std::function<void(const PlayerProfile&)> ok,
                                  BackendErrorFn err) = 0;
  // A player's account information.
  virtual void get_account_info(const std::string& player_id, std::function<void(const AccountInfo&)> ok,
                                BackendErrorFn err) = 0;
};

}  // namespace platform
