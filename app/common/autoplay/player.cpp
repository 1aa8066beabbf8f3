#include "common/autoplay/player.h"

#include "common/autoplay/json_fields.h"
#include "common/autoplay/seen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/ui_commands.h"
#include "engine/storage/json_object.h"
#include "engine/ui/render.h"

namespace autoplay {
namespace {

// New seats it buys in one round at most.
constexpr int kSeatsARound = 4;

// The sections the player reads.
const char* const kSections[] = {"tutorial",     "ads",         "floor",          "guests",       "massage_room",
                                 "counter",      "spawning",    "menu",           "facility",     "currencies",
                                 "quest_window", "quest_lines", "massage_skills", "staff_window", "store_window",
                                 "business",     "staff",       "rest_room",      "camera",       "hair"};

}  // namespace

Json Player::look(engine::World& w, app::SectionReader& sections) const {
  w.present();
  // Room for every section up front: a growing object copies the sections already in it.
  Json seen = engine::json_object(std::size(kSections) + 2);
  seen["popups"] = app::dump_popups(w);
  for (const char* s : kSections) seen[s] = sections.read(w, s);
  if (!tasks_.empty()) seen["layout"] = sections.read(w, "layout");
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
  if (flag(hole, "shown") && field(hole, "screen").is_array()) {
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
  auto is_ad = [](const std::string& own) { return has(own, "Ad") || has(own, "AD") || has(own, "Video"); };
  auto find = [&](std::initializer_list<const char*> parts, bool ads = false) -> std::optional<std::string> {
    for (const char* p : parts)
      for (const auto& b : buttons) {
        const std::string own = b.substr(b.rfind('/') + 1);
        if (has(own, p) && (ads || !is_ad(own))) return b;
      }
    return std::nullopt;
  };
  // An ad the game offers: watched with the player's chance, decided once per offer.
  if (auto ad = find({"Ad", "AD", "Video"}, true); ad && !has(name, "Store")) {
    if (ad_decided_ != name) {
      ad_decided_ = name;
      ad_yes_ = chance(ads_chance_);
    }
    if (ad_yes_) return Choice{"press " + name + "/" + *ad, "", true};
  }
  // Purchases are the rounds' own: a popup left on top never gets its buy or store button.
  if (auto b = find({"Get", "Pick", "Confirm", "Take", "OK", "Ok", "Claim", "Reward"}))
    return Choice{"press " + name + "/" + *b, has(*b, "Get") || has(*b, "Claim") || has(*b, "Reward") ? name : ""};
  if (auto b = find({"Close", "Exit", "Cancel", "Cancle", "No", "Back"})) return Choice{"press " + name + "/" + *b};
  for (const auto& b : buttons)
    if (!has(b, "Buy") && !has(b, "Store")) return Choice{"press " + name + "/" + b};
  return Choice{"key Escape"};
}

std::optional<Choice> Player::floor(engine::World& w, const Json& seen, double t) {
  // A tap it gave five times in a row, quickly, without an effect is left alone for a minute.
  auto fresh = [&](const std::string& line) -> std::optional<Choice> {
    const auto it = ignored_.find(line);
    if (it != ignored_.end() && it->second > t) return std::nullopt;
    return Choice{line};
  };
  const Json& f = seen["floor"];
  for (const auto& p : field(f, "pickups")) {
    if (flag(p, "flying")) continue;
    const Json& s = field(p, "screen");
    if (s.is_array() && s.size() >= 2)
      if (auto c = fresh(at(s[0].get<double>(), s[1].get<double>()))) return c;
  }
  for (const auto& pile : field(f, "piles")) {
    const Json& s = field(pile, "screen");
    if (s.is_array() && s.size() >= 2)
      if (auto c = fresh(at(s[0].get<double>(), s[1].get<double>()))) return c;
  }
  const auto* cam = engine::Camera::main_camera(w);
  if (!cam) return std::nullopt;
  // Only the guests in the room on screen: one in another room is out of a finger's reach.
  const auto& model = engine::render_model(w);
  for (const auto& g : field(seen["guests"], "pool")) {
    if (!g["on"].get<bool>() || !g["tap"].get<bool>() || !g["at"].is_array()) continue;
    const auto p = cam->world_to_screen({g["at"][0].get<double>(), g["at"][1].get<double>()});
    if (p.x < 0 || p.y < 0 || p.x >= model.screen_width() || p.y >= model.screen_height()) continue;
    if (auto c = fresh(at(p.x, p.y))) return c;
  }
  return std::nullopt;
}

void Player::gave(const std::string& line, double t) {
  // Repeats count while they come quickly: the next guest at the same table is no repeat.
  repeats_ = line == last_line_ && t - last_t_ < 10 ? repeats_ + 1 : 1;
  last_line_ = line;
  last_t_ = t;
  if (repeats_ >= 5 && line.rfind("tap ", 0) == 0 && line.find('/') == std::string::npos) {
    ignored_[line] = t + 60;
    repeats_ = 0;
  }
}

std::optional<Choice> Player::promote(const Json& seen, bool finished) {
  int free = 0;
  for (const auto& t : field(seen["massage_room"], "tables")) free += t["state"] == "free";
  const Json& line = field(seen["guests"], "line");
  int walking = 0;
  for (const auto& g : field(seen["guests"], "pool"))
    if (g["on"].get<bool>() && g["seat"].is_null()) ++walking;
  if (free <= walking || (line.is_array() && !line.empty())) return std::nullopt;
  // During the opening the button is the tutorial's; its bar shows once a press counts.
  if (!finished && !flag(seen["spawning"], "promote_shown")) return std::nullopt;
  return Choice{"tap HUD/Btn_Promote"};
}

std::optional<Choice> Player::round(const Json& seen, double t) {
  if (tasks_.empty()) {
    if (t < next_round_ || !top_popup(seen).empty()) return std::nullopt;
    next_round_ = t + std::uniform_real_distribution<double>(60, 120)(rng_);
    tasks_ = {"quests", "quest_lines", "counter", "rest", "hire", "salon", "facility", "staff", "skills"};
    seats_bought_ = 0;
    seat_bought_ = false;
    task_step_ = 0;
    goal_given_ = false;
    return std::nullopt;  // the next look reads the layout
  }
  while (!tasks_.empty()) {
    std::optional<Choice> c = task(tasks_.front(), seen);
    // An empty line: the task waits for a popup on top to go (a while at most).
    if (c && c->line.empty() && ++task_waits_ < 20) return std::nullopt;
    if (c && !c->line.empty()) return c;
    tasks_.erase(tasks_.begin());
    task_step_ = 0;
    task_waits_ = 0;
    goal_given_ = false;
  }
  return std::nullopt;
}

std::optional<Choice> Player::task(const std::string& name, const Json& seen) {
  if (name == "quests") return quests(seen);
  if (name == "staff") return staff(seen);
  if (name == "facility") return facility(seen);
  if (name == "rest") return rest(seen);
  if (name == "hire") return hire(seen);
  if (name == "skills") return skills(seen);
  if (name == "counter") return counter(seen);
  if (name == "salon") return salon(seen);
  if (name == "quest_lines") return quest_lines(seen);
  return std::nullopt;
}

// The quest window: every finished daily quest and achievement claimed, then closed.
std::optional<Choice> Player::quests(const Json& seen) {
  const std::string top = top_popup(seen);
  const Json& q = seen["quest_window"];
  const bool open = flag(q, "open");
  if (!open) {
    if (task_step_ > 0) return std::nullopt;
    if (!top.empty()) return Choice{};
    ++task_step_;
    return Choice{"tap HUD/Btn_Quest"};
  }
  if (top != "UI-Popup_Quest") return Choice{};
  ++task_step_;
  const bool daily = number(q, "tab") == 0;
  const Json& rows = field(q, daily ? "daily" : "achievements");
  const auto rects = widget_rects(seen, daily ? "panel_Daily" : "Achievement", "Btn_Reward");
  if (rects.size() >= rows.size())
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (field(rows[k], "button_works").is_boolean() && rows[k]["button_works"].get<bool>())
        if (auto tap = tap_rect(rects[k])) return Choice{*tap, daily ? "daily quest" : "achievement"};
  if (daily && has_button(seen, "UI-Popup_Quest", "Panel/Btn_Achievement") && task_step_ < 20)
    return Choice{"press UI-Popup_Quest/Panel/Btn_Achievement"};
  return Choice{"press UI-Popup_Quest/Panel/Btn_Close"};
}

// The staff window's business tab: the first business member not hired yet whose price the
// apples cover is hired.
std::optional<Choice> Player::staff(const Json& seen) {
  const std::string top = top_popup(seen);
  const Json& rows = field(seen["business"], "rows");
  const double apples = number(field(seen["currencies"], "balances"), "apple");
  if (task_step_ == 0) {
    // Only worth the trip with a member to hire and the apples for the cheapest price seen.
    bool any = false;
    for (const auto& r : rows) any = any || (number(r, "get") == 1 && !flag(r, "entry_locked"));
    if (!any || apples < business_price_ || business_price_ > budget(seen)) return std::nullopt;
    if (!top.empty()) return Choice{};
    ++task_step_;
    return Choice{"tap HUD/Btn_Staff"};
  }
  const std::string list = "UI-Popup_Staff/Panel/Menu_Business/Viewport/Origin/Scroll_Business/Entry_0";
  if (top == "UI-Popup_Staff_Business_Detail") {
    const Json& d = field(seen["business"], "detail");
    const double price = field(d, "hire_price").is_string() ? std::atof(d["hire_price"].get<std::string>().c_str()) : 0;
    const bool hire = flag(d, "hire_group") && price > 0;
    if (hire && price <= apples && price <= budget(seen) && has_button(seen, top, "Panel/Field_Employee/Btn_Employee"))
      return Choice{"press " + top + "/Panel/Field_Employee/Btn_Employee"};
    if (hire) business_price_ = price;
    ++task_step_;
    return Choice{"press " + top + "/Panel/Btn_Close"};
  }
  if (top != "UI-Popup_Staff") return task_step_ > 1 ? std::nullopt : std::optional<Choice>(Choice{});
  if (task_step_ == 1) {
    ++task_step_;
    if (number(field(seen, "staff_window"), "tab") != 0) return Choice{"press UI-Popup_Staff/Panel/Btn_Business"};
  }
  if (task_step_ == 2) {
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (number(rows[k], "get") == 1 && !flag(rows[k], "entry_locked")) {
        ++task_step_;
        return Choice{"press " + list + std::to_string(k)};
      }
  }
  return Choice{"press UI-Popup_Staff/Panel/Btn_Close"};
}

// The facility shop: the tiles it knows too little of or can afford are looked at, the best
// affordable variant bought (a new seat first, then apples a minute per apple, then the cheapest).
std::optional<Choice> Player::facility(const Json& seen) {
  const std::string top = top_popup(seen);
  const Json& f = seen["facility"];
  const bool open = flag(f, "open");
  const Json& cur = field(seen["currencies"], "balances");
  const double apples = number(cur, "apple"), honor = number(cur, "honor");
  const double spend = budget(seen);
  if (!open) {
    // The shop closes when a new seat is bought (the camera shows it): it is opened again for the
    // next seat.
    if (task_step_ > 0 && !std::exchange(seat_bought_, false)) return std::nullopt;
    if (!top.empty()) return Choice{};
    task_step_ = 1;
    return Choice{"tap HUD/Btn_Facility"};
  }
  if (task_step_ == 1 && top == "UI-Popup_Facility") {
    ++task_step_;
    // The tiles to look at: every new seat and up to three other tiles it has not looked at, then
    // the known ones it can afford now.
    tiles_.clear();
    opened_.clear();
    int unknown = 0;
    std::vector<std::pair<double, std::string>> ranked;
    const std::pair<const char*, const char*> rooms[] = {
        {"massage", "Menu_Massage"}, {"restroom", "Menu_Restroom"}, {"hair", "Menu_Hair/Open_Hair"}};
    for (const auto& [room, menu] : rooms) {
      // The salon's tiles once it is open (the shop's own mark shows only on its hair tab).
      if (std::string(room) == "hair" && number(seen["hair"], "UserData_Hair_Open") != 1) continue;
      for (const auto& tile : field(field(f, "tiles"), room)) {
        const int id = tile["id"].get<int>();
        const std::string path =
            std::string("UI-Popup_Facility/Panel/Menu_Field/") + menu + "/Tile_" + std::to_string(id);
        const bool seat = seat_tile(seen, id);
        seat_tiles_[path] = seat;
        const auto it = offers_.find(path);
        if (it == offers_.end()) {
          if (seat || unknown++ < 3) ranked.push_back({seat ? 2e9 : -1, path});
          continue;
        }
        const Offer& o = it->second;
        if (o.price < 0 || o.price > apples || o.honor > honor || (!seat && o.price > spend)) continue;
        if (o.price == 0 && !seat) continue;  // nothing there to buy
        const double score = seat ? 1e9 - o.price : o.per_minute > 0 ? 1e6 * o.per_minute / o.price : 1e3 / o.price;
        ranked.push_back({score, path});
      }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& r : ranked) tiles_.push_back(r.second);
  }
  const Json& panel = field(f, "panel");
  if (panel.is_object()) {
    const std::string popup = panel["popup"];
    if (top != popup) return Choice{};
    if (opened_.empty()) return Choice{"press " + popup + "/Panel/Btn_Close"};
    // What the panel shows of the tile it opened: remembered, bought when it is the best buy.
    const std::string path = opened_;
    opened_.clear();
    const Json& v = field(panel, "variant");
    Offer o;
    o.price = number(v, "price");
    o.honor = number(field(v, "field_03"), "value");
    const std::string bonus =
        field(field(v, "field_01"), "label").is_string() ? v["field_01"]["label"].get<std::string>() : "";
    if (bonus.ends_with("/m")) o.per_minute = number(field(v, "field_01"), "value");
    o.seat = seat_tiles_[path];
    const bool buyable = field(v, "control") == "buy";
    // A seat it cannot buy yet is looked at again next round.
    if (buyable)
      offers_[path] = o;
    else if (!o.seat)
      offers_[path] = Offer{-1};
    std::erase(tiles_, path);
    const bool within = o.seat || (o.price > 0 && o.price <= spend);
    if (buyable && within && o.price <= apples && o.honor <= honor && has_button(seen, popup, "Panel/Button_Buy")) {
      offers_.erase(path);  // the next variant is another offer
      seat_bought_ = o.seat && seats_bought_++ < kSeatsARound;
      return Choice{"press " + popup + "/Panel/Button_Buy"};
    }
    return Choice{"press " + popup + "/Panel/Btn_Close"};
  }
  if (top != "UI-Popup_Facility") return Choice{};
  if (tiles_.empty() || task_step_++ > 40) return Choice{"press UI-Popup_Facility/Panel/Btn_Close"};
  const std::string next = tiles_.front();
  if (!has_button(seen, "UI-Popup_Facility", next.substr(next.find('/') + 1))) {
    const std::string tab = has(next, "Menu_Massage")    ? "Btn_Massage"
                            : has(next, "Menu_Restroom") ? "Btn_Restroom"
                                                         : "Btn_Hair";
    if (tab_for_ != next) {
      tab_for_ = next;
      return Choice{"press UI-Popup_Facility/Panel/" + tab};
    }
    tiles_.erase(tiles_.begin());  // not on its tab either
    return Choice{};
  }
  if (opened_ == next) {
    // Its press opened no detail panel (the sales stand's tile is built in its room): left alone.
    offers_[next] = Offer{-1};
    tiles_.erase(tiles_.begin());
    opened_.clear();
    return Choice{};
  }
  opened_ = next;
  return Choice{"press " + next};
}

std::optional<Choice> Player::choose(engine::World& w, const Json& seen, double t) {
  counter_taken_ = false;
  leaving_ = false;
  // An ad offer is decided once while its popup shows; its next showing is another offer.
  if (top_popup(seen) != ad_decided_) ad_decided_.clear();
  if (!field(seen["ads"], "pending").is_null()) return Choice{"ad watched"};
  if (auto c = tutorial(seen)) return c;
  const Json& tut = seen["tutorial"];
  const bool in_tutorial = flag(tut, "canvas");
  const bool finished = number(tut, "TutorialFinish") == 1;
  if (!tasks_.empty() && !in_tutorial)
    if (auto c = round(seen, t)) return c;
  if (auto c = popup(seen)) return c;
  if (in_tutorial) return Choice{"tutorial next"};
  if (!finished) {
    if (auto c = floor(w, seen, t)) return c;
    return promote(seen, false);
  }
  // Back to the massage room from where a window took it.
  if (auto c = to_massage_room(seen)) return c;
  // A tired staff member goes to rest when a cushion is free, between the rounds too.
  if (t >= next_rest_ && tasks_.empty()) {
    next_rest_ = t + 20;
    tasks_ = {"rest"};
    task_step_ = 0;
    goal_given_ = false;
    if (auto c = round(seen, t)) return c;
  }
  // A round of the menus when it is due; the floor and the promote button between the rounds.
  if (auto c = round(seen, t)) return c;
  if (auto c = floor(w, seen, t)) return c;
  return promote(seen, true);
}

std::optional<Choice> Player::choose_leaving(const Json& seen) {
  if (!field(seen["ads"], "pending").is_null()) return Choice{"ad watched", "", false};
  // A tutorial step or dialogue on screen takes the back key: it is followed first.
  if (auto c = tutorial(seen)) return c;
  if (flag(seen["tutorial"], "canvas")) return Choice{"tutorial next"};
  // The counter's apples are taken first; a round it was in is left.
  if (!leaving_) {
    leaving_ = true;
    tasks_.clear();
    task_step_ = 0;
    goal_given_ = false;
  }
  // The exit prompt, once it shows: its confirm.
  for (const auto& p : seen["popups"]) {
    const std::string name = p["name"];
    for (const auto& b : p["buttons"]) {
      const std::string path = b["path"];
      if ((has(name, "Exit") || has(name, "exit")) && (has(path, "Yes") || has(path, "Confirm") || has(path, "OK")))
        return Choice{"press " + name + "/" + path};
    }
  }
  if (!counter_taken_) {
    if (auto c = to_massage_room(seen)) return c;
    if (auto c = counter(seen)) {
      if (!c->line.empty()) return c;
      if (!top_popup(seen).empty()) return dismiss(seen);
    }
    counter_taken_ = true;
  }
  if (top_popup(seen).empty()) return Choice{"key Escape"};
  return dismiss(seen);
}

Choice Player::dismiss(const Json& seen) {
  // Its close button: its other buttons may keep it open (the quest window's claimed rows do).
  const std::string top = top_popup(seen);
  for (const char* close : {"Btn_Close", "Btn_Exit", "Btn_Cancel", "Btn_Cancle", "Btn_Back"})
    if (has_button(seen, top, std::string("Panel/") + close)) return Choice{"press " + top + "/Panel/" + close};
  if (auto c = popup(seen)) return *c;
  return Choice{"key Escape"};
}

}  // namespace autoplay
