#include "platform/embedded/embedded_game_backend.h"

#include "engine/storage/files.h"
#include "engine/storage/json_read.h"
#include "engine/text/digest.h"


namespace platform {

namespace {

BackendData pick(const nlohmann::json& object, const std::vector<std::string>& keys) {
  BackendData out;
  if (!object.is_object()) return out;
  for (const auto& k : keys) {
    auto it = object.find(k);
    if (it == object.end()) continue;
    out[k] = it->is_string() ? it->get<std::string>() : it->dump();
  }
  return out;
}

}  // namespace

std::string EmbeddedGameBackend::digest(const std::string& text) { return engine::sha256_hex(text); }

nlohmann::json& EmbeddedGameBackend::store() {
  if (loaded_) return store_;
  loaded_ = true;
  store_ = nlohmann::json::object();
  if (world_.has_user_folder()) {
    if (auto text = world_.user_folder().read_text(kStoreFile)) {
      auto parsed = engine::read_json(*text, engine::JsonLimits::backend_store());
      if (parsed.json.is_object()) {
        store_ = std::move(parsed.json);
      } else {
        // Keep the unreadable store aside (never over an earlier one) and start a fresh one.
        const auto aside = engine::set_aside(world_.user_folder().path(kStoreFile));
        world_.log().error("local backend store is not readable (" + (parsed.ok() ? std::string("not an object") : parsed.problem) +
                           "); kept aside as " + aside.string());
      }
    }
  }
  if (!store_["players"].is_object()) store_["players"] = nlohmann::json::object();
  if (!store_["title_data"].is_object()) store_["title_data"] = nlohmann::json::object();
  return store_;
}

nlohmann::json* EmbeddedGameBackend::player() {
  if (player_key_.empty()) return nullptr;
  auto& players = store()["players"];
  auto it = players.find(player_key_);
  return it == players.end() ? nullptr : &*it;
}

bool EmbeddedGameBackend::commit() {
  if (!world_.has_user_folder()) return true;
  world_.user_folder().create_folder("Backend");
  auto r = world_.user_folder().write_text(kStoreFile, store_.dump(1));
  if (!r) world_.log().error("local backend store not written: " + r.error);
  return r.ok;
}

void EmbeddedGameBackend::reply(std::function<void()> fn) { world_.main_queue().post(std::move(fn)); }

void EmbeddedGameBackend::fail(const BackendErrorFn& err, std::string code, std::string message) {
  reply([err, e = BackendError{std::move(code), std::move(message)}] {
    if (err) err(e);
  });
}

void EmbeddedGameBackend::login_with_custom_id(const std::string& custom_id, bool create_account,
                                               std::function<void(const BackendLogin&)> ok, BackendErrorFn err) {
  if (custom_id.empty()) return fail(err, "invalid_request", "empty custom identifier");
  const std::string key = digest("custom:" + custom_id);
  auto& players = store()["players"];
  BackendLogin login;
  if (!players.contains(key)) {
    if (!create_account) return fail(err, "account_not_found", "no player for this identifier");
    // The player id is derived from the identifier's digest: stable, and it reveals nothing.
    const std::string id = digest("player:" + custom_id).substr(0, 16);
    std::string upper;
    for (char c : id) upper += static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    players[key] = {{"player_id", upper}, {"display_name", ""}, {"avatar_url", ""},
                    {"data", nlohmann::json::object()}, {"statistics", nlohmann::json::object()}};
    login.newly_created = true;
    if (!commit()) {
      players.erase(key);
      return fail(err, "storage", "the local store could not be written");
    }
  }
  player_key_ = key;
  login.player_id = players[key].value("player_id", std::string{});
  reply([ok, login] {
    if (ok) ok(login);
  });
}

void EmbeddedGameBackend::change(const char* what, const std::function<void(nlohmann::json&)>& apply,
                                 BackendDoneFn ok, BackendErrorFn err) {
  nlohmann::json* p = player();
  if (!p) return fail(err, "not_logged_in", std::string(what) + " needs a login");
  const nlohmann::json before = *p;
  apply(*p);
  if (!commit()) {
    *p = before;
    return fail(err, "storage", std::string(what) + ": the local store could not be written");
  }
  reply([ok] {
    if (ok) ok();
  });
}

void EmbeddedGameBackend::update_display_name(const std::string& name, BackendDoneFn ok, BackendErrorFn err) {
  change("display name", [&](nlohmann::json& p) { p["display_name"] = name; }, std::move(ok), std::move(err));
}

void EmbeddedGameBackend::update_avatar_url(const std::string& url, BackendDoneFn ok, BackendErrorFn err) {
  change("avatar address", [&](nlohmann::json& p) { p["avatar_url"] = url; }, std::move(ok), std::move(err));
}

void EmbeddedGameBackend::get_server_time(std::function<void(engine::DateTime)> ok, BackendErrorFn) {
  const engine::DateTime now = world_.device_clock().utc_now();
  reply([ok, now] {
    if (ok) ok(now);
  });
}

void EmbeddedGameBackend::get_user_data(const std::vector<std::string>& keys,
                                        std::function<void(const BackendData&)> ok, BackendErrorFn err) {
  nlohmann::json* p = player();
  if (!p) return fail(err, "not_logged_in", "player data needs a login");
  BackendData data = pick((*p)["data"], keys);
  reply([ok, data = std::move(data)] {
    if (ok) ok(data);
  });
}

void EmbeddedGameBackend::update_user_data(const std::string& key, const std::string& value, BackendDoneFn ok,
                                           BackendErrorFn err) {
  change("player data", [&](nlohmann::json& p) { p["data"][key] = value; }, std::move(ok), std::move(err));
}

void EmbeddedGameBackend::get_title_data(const std::vector<std::string>& keys,
                                         std::function<void(const BackendData&)> ok, BackendErrorFn) {
  BackendData data = pick(store()["title_data"], keys);
  reply([ok, data = std::move(data)] {
    if (ok) ok(data);
  });
}

void EmbeddedGameBackend::update_statistic(const std::string& name, int value, BackendDoneFn ok, BackendErrorFn err) {
  change("statistic", [&](nlohmann::json& p) { p["statistics"][name] = value; }, std::move(ok), std::move(err));
}

}  // namespace platform
