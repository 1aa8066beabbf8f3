/*
 * Forwards backend requests to the world's GameBackend service, which is looked up anew at each
 * call, and diverts reads of exactly one user key to the JsonManager. Requests with callbacks get
 * their backend from inner(), which also answers when there is none; logged_in() simply returns
 * false then.
 */
#include "game/boot/legacy_read_guard.h"

#include "game/boot/json_manager.h"

namespace pawspa {

// The error is posted to the main queue, so err does not run inside the caller's own request. The
// lambda holds a copy of err because the caller's reference may be gone by then. Callers move err
// onward only after this returns a backend, so the function must leave it intact.
platform::GameBackend* LegacyReadGuard::inner(const platform::BackendErrorFn& err) {
  auto* b = world_.service<platform::GameBackend>();
  if (!b)
    world_.main_queue().post([err] {
      if (err) err({"no_backend", "no game backend in this build"});
    });
  return b;
}

void LegacyReadGuard::get_user_data(const std::vector<std::string>& keys,
                                    std::function<void(const platform::BackendData&)> ok,
                                    platform::BackendErrorFn err) {
  auto* jm = JsonManager::instance(world_);
  // Reads of several keys or none, and reads made while no JsonManager exists, take the plain path
  // below. On the diverted path err is not passed on, so a caller can be answered only through ok.
  if (jm && keys.size() == 1) {
    jm->Request_LegacyData(keys.front(), std::move(ok));
    return;
  }
  if (auto* b = inner(err)) b->get_user_data(keys, std::move(ok), std::move(err));
}

void LegacyReadGuard::login_with_custom_id(const std::string& custom_id, bool create_account,
                                           std::function<void(const platform::BackendLogin&)> ok,
                                           platform::BackendErrorFn err) {
  if (auto* b = inner(err)) b->login_with_custom_id(custom_id, create_account, std::move(ok), std::move(err));
}

bool LegacyReadGuard::logged_in() const {
  auto* b = world_.service<platform::GameBackend>();
  return b && b->logged_in();
}

void LegacyReadGuard::update_display_name(const std::string& name, platform::BackendDoneFn ok,
                                          platform::BackendErrorFn err) {
  if (auto* b = inner(err)) b->update_display_name(name, std::move(ok), std::move(err));
}

void LegacyReadGuard::update_avatar_url(const std::string& url, platform::BackendDoneFn ok,
                                        platform::BackendErrorFn err) {
  if (auto* b = inner(err)) b->update_avatar_url(url, std::move(ok), std::move(err));
}

void LegacyReadGuard::get_server_time(std::function<void(engine::DateTime)> ok, platform::BackendErrorFn err) {
  if (auto* b = inner(err)) b->get_server_time(std::move(ok), std::move(err));
}

void LegacyReadGuard::update_user_data(const std::string& key, const std::string& value, platform::BackendDoneFn ok,
                                       platform::BackendErrorFn err) {
  if (auto* b = inner(err)) b->update_user_data(key, value, std::move(ok), std::move(err));
}

void LegacyReadGuard::get_title_data(const std::vector<std::string>& keys,
                                     std::function<void(const platform::BackendData&)> ok,
                                     platform::BackendErrorFn err) {
  if (auto* b = inner(err)) b->get_title_data(keys, std::move(ok), std::move(err));
}

void LegacyReadGuard::update_statistic(const std::string& name, int value, platform::BackendDoneFn ok,
                                       platform::BackendErrorFn err) {
  if (auto* b = inner(err)) b->update_statistic(name, value, std::move(ok), std::move(err));
}

}  // namespace pawspa
