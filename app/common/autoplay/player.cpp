#include "common/autoplay/player.h"

#include "common/autoplay/json_fields.h"

#include <cmath>

#include "common/ui_commands.h"
#include "engine/ui/render.h"

namespace autoplay {
namespace {

// The sections the player reads.
const char* const kSections[] = {"tutorial", "ads",    "floor",   "guests",     "massage_room", "counter",
                                 "spawning", "menu",   "facility", "currencies", "quest_window", "quest_lines",
                                 "massage_skills", "staff_window", "store_window"};

std::string at(double x, double y) {
  return "tap " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
}

// The centre of a screen rect [x, y, w, h].
std::optional<std::string> tap_rect(const Json& r) {
  if (!r.is_array() || r.size() != 4) return std::nullopt;
  return at(r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2);
}

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }


}  // namespace

Json look(engine::World& w, app::SectionReader& sections) {
  w.present();
  Json seen;
  seen["popups"] = app::dump_popups(w);
  for (const char* s : kSections) seen[s] = sections.read(w, s);
  return seen;
}

Player::Player(std::uint64_t seed, double ads_chance)
    : rng_(seed * 0x9E3779B97F4A7C15ull + 0x5151), ads_chance_(ads_chance) {}

bool Player::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

int Player::reaction_frames() { return std::uniform_int_distribution<int>(60, 180)(rng_); }

std::optional<Choice> Player::tutorial(const Json& seen) {
  const Json& t = seen["tutorial"];
  if (!field(t, "present").is_boolean() || !t["present"].get<bool>()) return std::nullopt;
  const Json& hole = field(t, "hole");
  if (field(hole, "shown").is_boolean() && hole["shown"].get<bool>() && field(hole, "screen").is_array()) {
    const Json& control = field(t, "control");
    const std::string path = field(control, "path").is_string() ? control["path"].get<std::string>() : "";
    // A room arrow: the step waits for the swipe toward that room.
    if (has(path, "Arrow")) {
      const Json& r = hole["screen"];
      const double cx = r[0].get<double>() + r[2].get<double>() / 2;
      return Choice{has(path, "Right") || (!has(path, "Left") && cx > 360) ? "swipe W" : "swipe E"};
    }
    if (auto tap = tap_rect(hole["screen"])) return Choice{*tap};
  }
  return std::nullopt;
}

std::optional<Choice> Player::popup(const Json& seen) {
  const Json& popups = seen["popups"];
  if (!popups.is_array() || popups.empty()) return std::nullopt;
  const Json& top = popups.back();
  const std::string name = top["name"];
  std::vector<std::string> buttons;
  for (const auto& b : top["buttons"])
    if (b["interactable"].get<bool>()) buttons.push_back(b["path"].get<std::string>());
  if (buttons.empty()) return std::nullopt;
  if (name == "UI-Popup_Game_Exit" || name == "UI-Popup_GameExit") return std::nullopt;
  auto find = [&](std::initializer_list<const char*> parts) -> std::optional<std::string> {
    for (const char* p : parts)
      for (const auto& b : buttons)
        if (has(b.substr(b.rfind('/') + 1), p)) return b;
    return std::nullopt;
  };
  // An ad the game offers: watched with the player's chance, decided once per offer.
  if (auto ad = find({"Ad", "AD", "Video"}); ad && !has(name, "Store")) {
    if (ad_decided_ != name) {
      ad_decided_ = name;
      ad_yes_ = chance(ads_chance_);
    }
    if (ad_yes_) return Choice{"press " + name + "/" + *ad, "", true};
  }
  if (auto b = find({"Get", "Pick", "Confirm", "Take", "OK", "Ok", "Claim", "Buy"}))
    return Choice{"press " + name + "/" + *b, has(*b, "Get") || has(*b, "Claim") ? name : ""};
  if (auto b = find({"Close", "Exit", "Cancel", "No", "Back"})) return Choice{"press " + name + "/" + *b};
  return Choice{"press " + name + "/" + buttons.front()};
}

std::optional<Choice> Player::floor(engine::World& w, const Json& seen) {
  const Json& f = seen["floor"];
  for (const auto& p : field(f, "pickups")) {
    if (field(p, "flying").is_boolean() && p["flying"].get<bool>()) continue;
    if (auto tap = tap_rect(field(p, "screen_rect"))) return Choice{*tap};
    const Json& s = field(p, "screen");
    if (s.is_array() && s.size() >= 2) return Choice{at(s[0].get<double>(), s[1].get<double>())};
  }
  for (const auto& pile : field(f, "piles")) {
    const Json& s = field(pile, "screen");
    if (s.is_array() && s.size() >= 2) return Choice{at(s[0].get<double>(), s[1].get<double>())};
  }
  const auto* cam = engine::Camera::main_camera(w);
  if (!cam) return std::nullopt;
  for (const auto& g : field(seen["guests"], "pool")) {
    if (!g["on"].get<bool>() || !g["tap"].get<bool>() || !g["at"].is_array()) continue;
    const auto p = cam->world_to_screen({g["at"][0].get<double>(), g["at"][1].get<double>()});
    return Choice{at(p.x, p.y)};
  }
  return std::nullopt;
}

std::optional<Choice> Player::promote(const Json& seen) {
  int free = 0;
  for (const auto& t : field(seen["massage_room"], "tables")) free += t["state"] == "free";
  const Json& line = field(seen["guests"], "line");
  int walking = 0;
  for (const auto& g : field(seen["guests"], "pool"))
    if (g["on"].get<bool>() && g["seat"].is_null()) ++walking;
  if (free <= walking || (line.is_array() && !line.empty())) return std::nullopt;
  const Json& s = seen["spawning"];
  if (!field(s, "promote_shown").is_boolean() || !s["promote_shown"].get<bool>()) return std::nullopt;
  return Choice{"tap HUD/Btn_Promote"};
}

std::optional<Choice> Player::round(const Json&, double t) {
  if (t < next_round_) return std::nullopt;
  next_round_ = t + std::uniform_real_distribution<double>(60, 120)(rng_);
  return std::nullopt;
}

std::optional<Choice> Player::choose(engine::World& w, const Json& seen, double t) {
  if (!field(seen["ads"], "pending").is_null()) return Choice{"ad watched"};
  if (auto c = tutorial(seen)) return c;
  if (auto c = popup(seen)) return c;
  const Json& tut = seen["tutorial"];
  if (field(tut, "canvas").is_boolean() && tut["canvas"].get<bool>()) return Choice{"tutorial next"};
  if (auto c = floor(w, seen)) return c;
  if (auto c = promote(seen)) return c;
  return round(seen, t);
}

std::optional<Choice> Player::choose_leaving(const Json& seen) {
  for (const auto& p : seen["popups"]) {
    const std::string name = p["name"];
    for (const auto& b : p["buttons"]) {
      const std::string path = b["path"];
      if ((has(name, "Exit") || has(name, "exit")) && (has(path, "Yes") || has(path, "Confirm") || has(path, "OK")))
        return Choice{"press " + name + "/" + path};
    }
  }
  return Choice{"key Escape"};
}

}  // namespace autoplay
