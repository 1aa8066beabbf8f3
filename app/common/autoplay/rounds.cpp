// The auto-player's rounds of the staff, the skills, the counter, the quest lines and the salon:
// what a player does through the staff window, the skill board, the counter, the quest lines'
// windows and the closed salon's sign.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/autoplay/player.h"
#include "common/autoplay/seen.h"

namespace autoplay {
namespace {

constexpr const char* kStaff = "UI-Popup_Staff";
constexpr const char* kStaffDetail = "UI-Popup_Staff_Massage_Detail";
constexpr const char* kHire = "UI-Popup_Employee_Staff_Select";
constexpr const char* kHired = "UI-Popup_Employee_Staff_Result";
constexpr const char* kSkills = "UI-Popup_Massage_Skill";
constexpr const char* kSkillInfo = "UI-Popup_Massage_Skill_Info";
constexpr const char* kCounter = "UI-Popup_Confirm_Counter_Apple";
// A hire's churu, and the salon's price and honor.
constexpr double kHireChuru = 30;
constexpr double kSalonApples = 50000, kSalonHonor = 200;
// What it holds back beyond the salon's price, for the salon's chairs right after it.
constexpr double kChairsReserve = 5000;
// A rest that starts below this share of a staff member's stamina is the short one.
constexpr double kShortRest = 0.31;
// The counter is collected once it holds a quarter of its capacity or this many minutes' apples.
constexpr double kCounterMinutes = 5;
// Inputs a task gives at most.
constexpr int kTaskInputs = 12;

std::string entry(int k) {
  return std::string(kStaff) + "/Panel/Menu_Massage/Viewport/Origin/Scroll_Massage/Entry_0" + std::to_string(k);
}

std::string hair_entry(int k) {
  return std::string(kStaff) + "/Panel/Menu_Hair/Opend_Hair/Viewport/Origin/Scroll_Hair/Entry_0" + std::to_string(k);
}

int room(const Json& seen) { return static_cast<int>(number(seen["camera"], "Room_Num")); }

int tables_bought(const Json& seen) {
  int n = 0;
  for (const auto& t : field(seen["massage_room"], "tables")) n += t["state"] != "unbought";
  return n;
}

int massage_hired(const Json& seen) {
  int n = 0;
  for (const auto& r : field(seen["staff"], "massage")) n += number(r, "Staff_Massage_get") == 1;
  return n;
}

int chairs_bought(const Json& seen) {
  int n = 0;
  for (const auto& c : field(seen["hair"], "chairs")) n += flag(c, "bought");
  return n;
}

int hair_hired(const Json& seen) {
  int n = 0;
  for (const auto& r : field(seen["staff"], "hair")) n += number(r, "Staff_Hair_get") == 1;
  return n;
}

}  // namespace

bool Player::seat_tile(const Json& seen, int id) {
  if (id >= 10100 && id <= 10600) {
    const Json& tables = field(seen["massage_room"], "tables");
    const std::size_t k = static_cast<std::size_t>(id / 100 - 101);
    return k < tables.size() && tables[k]["state"] == "unbought";
  }
  if ((id >= 30100 && id <= 30300) || id == 30800) {
    const Json& cushions = field(seen["rest_room"], "cushions");
    const std::size_t k = id == 30800 ? 3 : static_cast<std::size_t>(id / 100 - 301);
    return k < cushions.size() && !flag(cushions[k], "isEnable");
  }
  if (id >= 20200 && id <= 20500) {
    const Json& chairs = field(seen["hair"], "chairs");
    const std::size_t k = static_cast<std::size_t>(id / 100 - 202);
    return k < chairs.size() && !flag(chairs[k], "bought");
  }
  return false;
}

namespace {

// The idle massage staff row that the next massage would take past the short rest, or -1.
int tired_row(const Json& seen) {
  for (const auto& r : field(seen["staff"], "massage")) {
    const double tired = number(r, "Staff_Massage_tired"), hp = number(r, "Staff_Massage_hp");
    if (number(r, "Staff_Massage_get") == 1 && number(r, "Staff_Massage_work") == 0 && tired > 0 && hp > 0 &&
        (tired + 1) / hp >= kShortRest)
      return static_cast<int>(number(r, "index"));
  }
  return -1;
}

// The staff window's massage tab, from wherever the window opened.
std::optional<Choice> massage_tab(const Json& seen) {
  if (number(seen["staff_window"], "tab") != 1) return Choice{"press " + std::string(kStaff) + "/Panel/Btn_Massage"};
  return std::nullopt;
}

Choice close(const std::string& popup) { return Choice{"press " + popup + "/Panel/Btn_Close"}; }

// In the staff window: its massage tab first, then the first massage entry `wanted` picks pressed;
// the window closes when none is.
template <class Pick>
Choice press_massage_entry(const Json& seen, Pick wanted) {
  if (auto c = massage_tab(seen)) return *c;
  const Json& entries = field(seen["staff_window"], "massage");
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (wanted(entries[k])) return Choice{"press " + entry(static_cast<int>(k))};
  return close(kStaff);
}

// A task's first input (`line`) when it is wanted, after any popup on top has gone.
std::optional<Choice> begin(bool wanted, const std::string& top, int& step, const std::string& line) {
  if (!wanted) return std::nullopt;
  if (!top.empty()) return Choice{};
  ++step;
  return Choice{line};
}

// A task's later look: over when its windows have gone, closing what shows after its last input.
// A popup on top that has no close button (a report's result) ends the task: the plain popup
// handling takes it.
std::optional<Choice> winding_up(const Json& seen, const std::string& top, int& step, bool& over) {
  const bool closable = !top.empty() && has_button(seen, top, "Panel/Btn_Close");
  over = !closable || ++step > kTaskInputs;
  return closable ? std::optional<Choice>(close(top)) : std::nullopt;
}

}  // namespace

bool Player::saving(const Json& seen) const {
  const double honor = number(field(seen["currencies"], "balances"), "honor");
  return tables_bought(seen) >= 6 && number(seen["hair"], "UserData_Hair_Open") == 0 && honor >= kSalonHonor;
}

double Player::budget(const Json& seen) const {
  const double apples = number(field(seen["currencies"], "balances"), "apple");
  return saving(seen) ? apples / 10 : apples;
}

std::optional<Choice> Player::to_massage_room(const Json& seen) const {
  if (!top_popup(seen).empty() || flag(seen["camera"], "moving")) return std::nullopt;
  if (room(seen) == 1) return Choice{"swipe E"};
  if (room(seen) == 2) return Choice{"swipe W"};
  return std::nullopt;
}

// A tired staff member, idle, is sent to a free cushion from the staff detail window.
std::optional<Choice> Player::rest(const Json& seen) {
  const std::string top = top_popup(seen);
  if (task_step_ == 0) {
    task_row_ = tired_row(seen);
    const bool wanted = task_row_ >= 0 && number(seen["rest_room"], "GetAble_Cushion") >= 0;
    return begin(wanted, top, task_step_, "tap HUD/Btn_Staff");
  }
  bool over = false;
  if (auto c = winding_up(seen, top, task_step_, over); over) return c;
  if (top == kStaffDetail) {
    // The detail window of the member it pressed: the send-to-rest button while it shows.
    if (has_button(seen, top, "Panel/Btn_Rest")) return Choice{"press " + top + "/Panel/Btn_Rest"};
    return close(top);
  }
  if (top != kStaff) return Choice{};
  if (goal_given_) return close(top);
  return press_massage_entry(seen, [&](const Json& e) {
    if (number(e, "row") != task_row_ || number(e, "hired") != 1) return false;
    goal_given_ = true;  // one look at its detail window
    return true;
  });
}

// A staff member hired while a bought table (then a bought salon chair) has none, for churu (the
// free gift taken first).
std::optional<Choice> Player::hire(const Json& seen) {
  const std::string top = top_popup(seen);
  const double churu = number(field(seen["currencies"], "balances"), "churu");
  const bool gift = number(seen["staff"], "UserData_Free_Employee") == 0;
  if (task_step_ == 0) {
    hire_hair_ = tables_bought(seen) <= massage_hired(seen);
    const bool lacking =
        !hire_hair_ || (number(seen["hair"], "UserData_Hair_Open") == 1 && chairs_bought(seen) > hair_hired(seen));
    return begin(lacking && (churu >= kHireChuru || gift), top, task_step_, "tap HUD/Btn_Staff");
  }
  const char* const button = hire_hair_ ? "Panel/Btn_Hair" : "Panel/Btn_Massage";
  if (top == kHired && ++task_step_ <= kTaskInputs) {
    goal_given_ = true;
    const std::string pick = button_with(seen, top, "Pick");
    return pick.empty() ? Choice{} : Choice{"press " + top + "/" + pick};
  }
  bool over = false;
  if (auto c = winding_up(seen, top, task_step_, over); over) return c;
  if (top == kHire) {
    if (goal_given_) return close(top);
    if (gift && has_button(seen, top, "Panel/Btn_FreeChuru")) return Choice{"press " + top + "/Panel/Btn_FreeChuru"};
    if (churu >= kHireChuru && has_button(seen, top, button)) {
      goal_given_ = true;
      return Choice{"press " + top + "/" + button};
    }
    return close(top);
  }
  if (top != kStaff) return Choice{};
  if (goal_given_) return close(top);
  if (!hire_hair_) return press_massage_entry(seen, [](const Json& e) { return number(e, "hired") == 0; });
  if (number(seen["staff_window"], "tab") != 2) return Choice{"press " + std::string(kStaff) + "/Panel/Btn_Hair"};
  const Json& entries = field(seen["staff_window"], "hair");
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (number(entries[k], "hired") == 0) return Choice{"press " + hair_entry(static_cast<int>(k))};
  return close(kStaff);
}

// The skill board: a skill whose experience is full upgraded, else the first open skill not learned
// whose price it can pay (or has not seen yet) looked at and learned. The board opens the skills
// that the honor reaches; it goes there when its badges show something new.
std::optional<Choice> Player::skills(const Json& seen) {
  const std::string top = top_popup(seen);
  const Json& m = seen["massage_skills"];
  const Json& cur = field(seen["currencies"], "balances");
  const double spend = std::min(number(cur, "apple"), budget(seen)), honor = number(cur, "honor");
  const Json& rows = field(m, "rows");
  // The row to look at: an upgrade first, then the first open skill it may pay for.
  auto target = [&]() {
    for (std::size_t k = 0; k < rows.size(); ++k)
      if (number(rows[k], "get") == 1 && number(rows[k], "exp") >= number(rows[k], "max_exp"))
        return static_cast<int>(k);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const auto price = skill_prices_.find(static_cast<int>(k));
      if (number(rows[k], "open") == 1 && number(rows[k], "get") == 0 &&
          (price == skill_prices_.end() || price->second <= spend))
        return static_cast<int>(k);
    }
    return -1;
  };
  if (task_step_ == 0) {
    const Json& board = field(m, "board");
    const bool news = flag(board, "skill_notice") && honor > skill_honor_;
    if ((target() < 0 && !news && !flag(board, "skill_upgrade")) || room(seen) != 0) return std::nullopt;
    if (!top.empty()) return Choice{};
    const auto tap = tap_point(field(board, "screen_point"));
    if (!tap) return std::nullopt;
    ++task_step_;
    skill_honor_ = honor;
    task_row_ = -1;
    return Choice{*tap};
  }
  bool over = false;
  if (auto c = winding_up(seen, top, task_step_, over); over) return c;
  if (top == kSkillInfo) {
    const Json& info = field(m, "info");
    if (goal_given_) return close(top);
    goal_given_ = true;  // one skill a round
    if (flag(info, "learning_view")) {
      const Json& p = field(info, "price");
      const double price = p.is_string() ? std::atof(p.get<std::string>().c_str()) : 0;
      skill_prices_[task_row_] = price;
      if (price <= spend && has_button(seen, top, "Panel/Field_Learning_Info/Btn_Learn"))
        return Choice{"press " + top + "/Panel/Field_Learning_Info/Btn_Learn"};
      return close(top);
    }
    for (const auto& p : seen["popups"].back()["buttons"]) {
      const std::string path = p["path"];
      if (p["interactable"].get<bool>() && path.substr(path.rfind('/') + 1).starts_with("Upgrade"))
        return Choice{"press " + top + "/" + path};
    }
    return close(top);
  }
  if (top != kSkills) return Choice{};
  if (goal_given_) return close(top);
  if (task_row_ < 0) task_row_ = target();
  if (task_row_ < 0) return close(top);
  char row[24];
  std::snprintf(row, sizeof row, "Skill_%02d", task_row_);
  const std::string path = std::string("Panel/Viewport/Content/") + row;
  if (!has_button(seen, top, path)) return Choice{};  // the rows come in one by one
  return Choice{"press " + top + "/" + path};
}

// The counter's apples: taken when it holds a quarter of what it can or five minutes' earnings,
// and when it leaves.
std::optional<Choice> Player::counter(const Json& seen) {
  const std::string top = top_popup(seen);
  const Json& c = seen["counter"];
  if (task_step_ == 0 || leaving_) {
    if (top == kCounter) return popup(seen);
    const double stored = number(c, "stored"), capacity = number(c, "capacity");
    const bool worth = stored >= std::min(capacity / 4, kCounterMinutes * number(c, "rate"));
    if (stored <= 0 || (!leaving_ && !worth) || (leaving_ && goal_given_)) return std::nullopt;
    if (!top.empty() || room(seen) != 0) return Choice{};
    const auto tap = tap_point(field(c, "screen_point"));
    if (!tap) return std::nullopt;
    ++task_step_;
    if (leaving_) goal_given_ = true;
    return Choice{*tap};
  }
  if (top == kCounter) return popup(seen);
  return std::nullopt;
}

// A quest line's finished quest: its HUD button, lit when the quest is done, opens its window,
// whose button then claims the reward; the back key closes the window.
std::optional<Choice> Player::quest_lines(const Json& seen) {
  static constexpr const char* kLines[][2] = {{"guide", "UI_Guide"}, {"luna", "UI_Luna"}, {"aily", "UI_Aily"}};
  const std::string top = top_popup(seen);
  const Json& q = seen["quest_lines"];
  if (task_step_ == 0) {
    for (const auto& [line, button] : kLines) {
      const Json& l = field(q, line);
      if (!flag(l, "button") || !flag(l, "light")) continue;
      return begin(true, top, task_step_, std::string("tap HUD/") + button + "_Anchor/" + button);
    }
    return std::nullopt;
  }
  const Json& window = field(q, "window");
  if (window.is_object() && top == window["popup"].get<std::string>()) {
    // Each finished quest the window shows in turn is claimed; the button hides while a claim runs.
    if (++task_step_ > kTaskInputs) return Choice{"key Escape"};
    if (flag(window, "isComplete") && flag(window, "pressable"))
      return Choice{"press " + top + "/Panel/Btn", "quest line"};
    return flag(window, "button") ? Choice{"key Escape"} : Choice{};
  }
  bool over = false;
  return winding_up(seen, top, task_step_, over);
}

// The salon, once it saved for it and its chairs: the hair room's closed sign, tapped with the
// apples and honor.
std::optional<Choice> Player::salon(const Json& seen) {
  const Json& cur = field(seen["currencies"], "balances");
  const Json& hair = seen["hair"];
  if (!saving(seen) || number(cur, "apple") < kSalonApples + kChairsReserve || number(cur, "honor") < kSalonHonor ||
      !flag(hair, "closed_shown") || goal_given_)
    return std::nullopt;
  if (!top_popup(seen).empty()) return Choice{};
  if (flag(seen["camera"], "moving")) return Choice{};
  if (room(seen) == 0) return Choice{"swipe E"};
  if (room(seen) != 2) return std::nullopt;
  const auto tap = tap_point(field(hair, "closed_screen_point"));
  if (!tap) return std::nullopt;
  goal_given_ = true;
  return Choice{*tap};
}

}  // namespace autoplay
