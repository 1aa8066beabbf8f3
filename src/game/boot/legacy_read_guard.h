#pragma once
// The backend as the saved tables see it during the start-up load: a table's read of its legacy
// key goes through the table manager, which retries a failed or unanswered read behind the
// no-internet popup instead of reporting it, so a failed read never turns into "no data".
// Every other request goes straight to the game's backend.
#include "engine/world.h"
#include "platform/game_backend.h"

namespace pawspa {

class LegacyReadGuard final : public platform::GameBackend {
 public:
  explicit LegacyReadGuard(engine::World& world) : world_(world) {}

  using GameBackend::get_user_data;
  void login_with_custom_id(const std::string& custom_id, bool create_account,
                            std::function<void(const platform::BackendLogin&)> ok,
                            platform::BackendErrorFn err) override;
  bool logged_in() const override;
  void update_display_name(const std::string& name, platform::BackendDoneFn ok, platform::BackendErrorFn err) override;
  void update_avatar_url(const std::string& url, platform::BackendDoneFn ok, platform::BackendErrorFn err) override;
  void get_server_time(std::function<void(engine::DateTime)> ok, platform::BackendErrorFn err) override;
  void get_user_data(const std::vector<std::string>& keys, std::function<void(const platform::BackendData&)> ok,
                     platform::BackendErrorFn err) override;
  void update_user_data(const std::string& key, const std::string& value, platform::BackendDoneFn ok,
                        platform::BackendErrorFn err) override;
  void get_title_data(const std::vector<std::string>& keys, std::function<void(const platform::BackendData&)> ok,
                      platform::BackendErrorFn err) override;
  void update_statistic(const std::string& name, int value, platform::BackendDoneFn ok,
                        platform::BackendErrorFn err) override;

 private:
  // The game's backend, or null (then the request fails on the next frame).
  platform::GameBackend* inner(const platform::BackendErrorFn& err);

  engine::World& world_;
};

}  // namespace pawspa
