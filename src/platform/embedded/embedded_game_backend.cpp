#include "platform/embedded/embedded_game_backend.h"

#include <algorithm>
#include <optional>

#include "engine/storage/files.h"
#include "engine/storage/json_read.h"
#include "engine/text/digest.h"
#include "platform/embedded/rank_script.h"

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

void EmbeddedGameBackend::execute_script(const std::string& name, const std::string& arguments,
                                         std::function<void(const std::string&)> ok, BackendErrorFn err) {
  if (!player()) return fail(err, "not_logged_in", "server scripts need a login");
  if (name != kUpdatePlayerRank) return fail(err, "unknown_script", "no server script named '" + name + "'");
  const auto parsed = engine::read_json(arguments, engine::JsonLimits::value());
  const RankHonor rank = parsed.ok()
                             ? rank_honor_of(parsed.json)
                             : RankHonor{std::nullopt, "the arguments are not readable (" + parsed.problem + ")"};
  if (!rank.honor) return fail(err, "invalid_argument", std::string(kUpdatePlayerRank) + ": " + rank.refusal);
  const int honor = *rank.honor;
  change(
      "server script", [&](nlohmann::json& p) { p["statistics"][kRankingHonor] = honor; },
      [ok, honor] {
        if (ok) ok(nlohmann::json{{"Honor", honor}}.dump());
      },
      std::move(err));
}

void EmbeddedGameBackend::write_player_event(const std::string& name, const BackendData& body, BackendDoneFn ok,
                                             BackendErrorFn err) {
  change("player event", [&](nlohmann::json& p) {
    nlohmann::json& events = p["player_events"];
    if (!events.is_array()) events = nlohmann::json::array();
    events.push_back({{"name", name}, {"body", body}});
    while (events.size() > kPlayerEventsKept) events.erase(events.begin());
  }, std::move(ok), std::move(err));
}

const nlohmann::json& EmbeddedGameBackend::seeds() {
  if (seeds_loaded_) return seeds_;
  seeds_loaded_ = true;
  seeds_ = nlohmann::json::array();
  if (auto text = world_.resources().load_text(kSeedResource)) {
    auto parsed = engine::read_json(*text, engine::JsonLimits::shipped_data());
    if (parsed.json.is_object() && parsed.json["players"].is_array()) seeds_ = parsed.json["players"];
    else world_.log().error(std::string("seeded players ") + kSeedResource + " not readable; the boards start empty");
  }
  return seeds_;
}

namespace {

std::string text_of(const nlohmann::json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

Leaderboard EmbeddedGameBackend::ranking(const std::string& statistic, bool friends_only) {
  Leaderboard all;
  for (const auto& p : seeds()) {
    if (!p.is_object() || text_of(p, "player_id").empty()) continue;
    if (friends_only && !p.value("friend", false)) continue;
    const auto honor = p.find("honor");
    if (honor == p.end() || !honor->is_number_integer()) continue;
    all.push_back({text_of(p, "player_id"), text_of(p, "display_name"), 0, honor->get<int>(), text_of(p, "avatar_url")});
  }
  for (const auto& [key, p] : store()["players"].items()) {
    if (friends_only && key != player_key_) continue;
    const auto stats = p.find("statistics");
    if (stats == p.end() || !stats->is_object()) continue;
    const auto v = stats->find(statistic);
    if (v == stats->end() || !v->is_number_integer()) continue;
    all.push_back({text_of(p, "player_id"), text_of(p, "display_name"), 0, v->get<int>(), text_of(p, "avatar_url")});
  }
  std::stable_sort(all.begin(), all.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
    return a.value != b.value ? a.value > b.value : a.player_id < b.player_id;
  });
  for (std::size_t i = 0; i < all.size(); ++i) all[i].position = static_cast<int>(i);
  return all;
}

void EmbeddedGameBackend::board(bool friends_only, const std::string& statistic, int start, int max,
                                std::function<void(const Leaderboard&)> ok, BackendErrorFn err) {
  if (!player()) return fail(err, "not_logged_in", "leaderboards need a login");
  if (start < 0 || max < 1 || max > kMaxBoardResults)
    return fail(err, "invalid_request", "a leaderboard is read from position 0 or later, 1 to 100 entries");
  Leaderboard out;
  for (auto& e : ranking(statistic, friends_only))
    if (e.position >= start && static_cast<int>(out.size()) < max) out.push_back(std::move(e));
  reply([ok, out = std::move(out)] {
    if (ok) ok(out);
  });
}

void EmbeddedGameBackend::get_leaderboard(const std::string& statistic, int start, int max,
                                          std::function<void(const Leaderboard&)> ok, BackendErrorFn err) {
  board(false, statistic, start, max, std::move(ok), std::move(err));
}

void EmbeddedGameBackend::get_friend_leaderboard(const std::string& statistic, int start, int max,
                                                 std::function<void(const Leaderboard&)> ok, BackendErrorFn err) {
  board(true, statistic, start, max, std::move(ok), std::move(err));
}

void EmbeddedGameBackend::get_player_profile(const std::string& id, std::function<void(const PlayerProfile&)> ok,
                                             BackendErrorFn err) {
  if (!player()) return fail(err, "not_logged_in", "profiles need a login");
  std::optional<PlayerProfile> found;
  for (const auto& [key, p] : store()["players"].items())
    if (text_of(p, "player_id") == id) found = PlayerProfile{id, text_of(p, "display_name"), text_of(p, "avatar_url")};
  for (const auto& p : seeds())
    if (!found && p.is_object() && text_of(p, "player_id") == id)
      found = PlayerProfile{id, text_of(p, "display_name"), text_of(p, "avatar_url")};
  if (!found || id.empty()) return fail(err, "not_found", "no player with that id");
  reply([ok, profile = *found] {
    if (ok) ok(profile);
  });
}

void EmbeddedGameBackend::get_account_info(const std::string& id, std::function<void(const AccountInfo&)> ok,
                                           BackendErrorFn err) {
  if (!player()) return fail(err, "not_logged_in", "account information needs a login");
  std::optional<AccountInfo> found;
  for (const auto& [key, p] : store()["players"].items())
    if (text_of(p, "player_id") == id) found = AccountInfo{id, text_of(p, "social_id")};
  for (const auto& p : seeds())
    if (!found && p.is_object() && text_of(p, "player_id") == id) found = AccountInfo{id, text_of(p, "social_id")};
  if (!found || id.empty()) return fail(err, "not_found", "no player with that id");
  reply([ok, info = *found] {
    if (ok) ok(info);
  });
}

}  // namespace platform
