/*
 * Turns the plan's text into timed steps in one pass over the commas. parse_plan cuts out each
 * piece and add_step checks it and appends to the plan, an empty string back from it meaning
 * success. The first bad piece ends the parse, and the half-built plan is dropped for an empty
 * one.
 */
#include "common/autoplay/plan.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace autoplay {
namespace {

constexpr double kDay = 86400;
constexpr double kLongestPlan = 30 * kDay;

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// "20m", "1.5h": a plain decimal (no sign or exponent) and its unit.
std::optional<double> parse_duration(std::string_view t) {
  if (t.size() < 2) return std::nullopt;
  double unit = 0;
  switch (t.back()) {
    case 's':
      unit = 1;
      break;
    case 'm':
      unit = 60;
      break;
    case 'h':
      unit = 3600;
      break;
    case 'd':
      unit = kDay;
      break;
    default:
      return std::nullopt;
  }
  t.remove_suffix(1);
  // Refuses what from_chars would accept, such as "1e3", "inf" or "-5". "1.2.3" passes here, but
  // from_chars stops at the second dot and the end check below refuses it.
  if (t.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v * unit;
}

// The words of a step, split by spaces.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!(s = trim(s)).empty()) {
    const auto end = s.find(' ');
    out.push_back(s.substr(0, end));
    if (end == std::string_view::npos) break;
    s.remove_prefix(end);
  }
  return out;
}

// Appends one step's plays and aways: empty, or what is wrong with it.
std::string add_step(std::string_view text, Plan& plan) {
  const auto w = words(text);
  if (w.empty()) return "an empty step";
  if ((w[0] == "play" || w[0] == "away") && w.size() == 2) {
    const auto d = parse_duration(w[1]);
    if (!d) return "'" + std::string(w[1]) + "' is no duration (a number with s, m, h or d)";
    if (*d <= 0) return "a step of no time";
    plan.steps.push_back({w[0] == "play" ? PlanStep::Kind::play : PlanStep::Kind::away, *d});
    plan.total_seconds += *d;
    return {};
  }
  if (w[0] == "daily" && w.size() == 3) {
    const auto n = w[1];
    int count = 0;
    auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), count);
    if (n.empty() || n.front() == '-' || ec != std::errc() || p != n.data() + n.size() || count < 1 || count > 30)
      return "'" + std::string(n) + "' is no count of days (1 to 30)";
    const auto d = parse_duration(w[2]);
    if (!d) return "'" + std::string(w[2]) + "' is no duration (a number with s, m, h or d)";
    if (*d <= 0 || *d >= kDay) return "a day's play must be more than nothing and less than 24h";
    for (int i = 0; i < count; ++i) {
      // The away goes before each day but the first: "daily 3 2h" plays 2h three times with 22h
      // away twice between, 50 hours in all, which the sum below gets as 72 - 22.
      if (i > 0) plan.steps.push_back({PlanStep::Kind::away, kDay - *d});
      plan.steps.push_back({PlanStep::Kind::play, *d});
    }
    plan.total_seconds += count * kDay - (kDay - *d);
    return {};
  }
  return "want 'play D', 'away D' or 'daily N D'";
}

}  // namespace

Plan parse_plan(const std::string& text, std::string& error) {
  Plan plan;
  std::string_view rest = text;
  int number = 0;
  while (true) {
    ++number;
    // Without a comma the whole rest is the step. Empty text and a trailing comma both leave an
    // empty step, which is an error.
    const auto comma = rest.find(',');
    const auto step = trim(rest.substr(0, comma));
    if (auto e = add_step(step, plan); !e.empty()) {
      error = "step " + std::to_string(number) + " '" + std::string(step) + "': " + e;
      return {};
    }
    // Checked after each step, so the error names the one that crosses the limit. "daily 30 2h"
    // comes to 698 hours and fits in the 720.
    if (plan.total_seconds > kLongestPlan) {
      error = "step " + std::to_string(number) + " '" + std::string(step) + "': the plan runs past 30 days";
      return {};
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return plan;
}

}  // namespace autoplay
