#pragma once
// The backend that ships with the game: a local store in the user folder, so the whole game runs
// without any network. Players are kept by a digest of their custom identifier (the identifier
// itself is never stored), each with its profile, key/value data and statistics; title data
// comes from the store's "title_data" object. Replies come on the next frame through the
// world's main-thread queue.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "platform/game_backend.h"

namespace platform {

class EmbeddedGameBackend final : public GameBackend {
 public:
  static constexpr const char* kStoreFile = "Backend/local_backend.json";

  explicit EmbeddedGameBackend(engine::World& world) : world_(world) {}

  using GameBackend::get_user_data;
  void login_with_custom_id(const std::string& custom_id, bool create_account,
                            std::function<void(const BackendLogin&)> ok, BackendErrorFn err) override;
  bool logged_in() const override { return !player_key_.empty(); }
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
  // The title's one server script, "UpdatePlayerRank" (rank_script.h); another name fails with
  // "unknown_script", refused arguments with "invalid_argument", and neither stores anything.
  void execute_script(const std::string& name, const std::string& arguments, std::function<void(const std::string&)> ok,
                      BackendErrorFn err) override;
  // Kept in the player's record under "player_events" (the newest kPlayerEventsKept).
  static constexpr std::size_t kPlayerEventsKept = 100;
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

  // The other players the store starts with (shipped data): each with "player_id",
  // "display_name", "avatar_url", "honor" and "friend" (a friend of every local player).
  static constexpr const char* kSeedResource = "Backend/seed_players";
  static constexpr int kMaxBoardResults = 100;

  // Lowercase hexadecimal SHA-256 of a text.
  static std::string digest(const std::string& text);

 private:
  nlohmann::json& store();
  nlohmann::json* player();
  // Writes the store; false (and logged) when the write failed.
  bool commit();
  void reply(std::function<void()> fn);
  void fail(const BackendErrorFn& err, std::string code, std::string message);
  // Runs a profile or data change for the signed-in player and answers it.
  void change(const char* what, const std::function<void(nlohmann::json&)>& apply, BackendDoneFn ok,
              BackendErrorFn err);

  // Every player with a value of the statistic (the seeded ones and the store's), best first,
  // positions counted from 0; `friends_only` keeps the signed-in player and the friends.
  Leaderboard ranking(const std::string& statistic, bool friends_only);
  const nlohmann::json& seeds();
  void board(bool friends_only, const std::string& statistic, int start, int max,
             std::function<void(const Leaderboard&)> ok, BackendErrorFn err);

  engine::World& world_;
  bool seeds_loaded_ = false;
  nlohmann::json seeds_;
  bool loaded_ = false;
  nlohmann::json store_;
  std::string player_key_;
};

}  // namespace platform
