/*
 * Reads the JSON that the player sees and answers with tap lines, popup names, button paths and
 * widget rects. No match, or a rect or point of the wrong shape, gives an empty result, and no
 * state is kept. The popup lookups need a "popups" key in `seen`, as [] on a const Json adds
 * nothing.
 */
#include "common/autoplay/seen.h"

#include <cmath>

namespace autoplay {

std::string at(double x, double y) {
  return "tap " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
}

std::optional<std::string> tap_rect(const Json& r) {
  if (!r.is_array() || r.size() != 4) return std::nullopt;
  // [100, 200, 50, 20] gives "tap 125 210"; at() rounds to whole numbers.
  return at(r[0].get<double>() + r[2].get<double>() / 2, r[1].get<double>() + r[3].get<double>() / 2);
}

std::optional<std::string> tap_point(const Json& p) {
  if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return std::nullopt;
  const double x = p[0].get<double>(), y = p[1].get<double>();
  if (x < 0 || y < 0) return std::nullopt;
  return at(x, y);
}

std::string top_popup(const Json& seen) {
  const Json& p = seen["popups"];
  // The last popup in the list counts as the top one.
  return p.is_array() && !p.empty() ? p.back()["name"].get<std::string>() : std::string();
}

bool has_button(const Json& seen, const std::string& popup, const std::string& path) {
  for (const auto& p : seen["popups"])
    if (p["name"] == popup)
      for (const auto& b : p["buttons"])
        if (b["path"] == path) return b["interactable"].get<bool>();
  return false;
}

std::string button_with(const Json& seen, const std::string& popup, const char* part) {
  for (const auto& p : seen["popups"])
    if (p["name"] == popup)
      for (const auto& b : p["buttons"]) {
        const std::string path = b["path"];
        // Only the part after the last slash is matched; a path without one is taken whole, as
        // npos + 1 wraps to 0.
        if (b["interactable"].get<bool>() && has(path.substr(path.rfind('/') + 1), part)) return path;
      }
  return {};
}

std::vector<Json> widget_rects(const Json& seen, const std::string& part, const std::string& suffix) {
  std::vector<Json> out;
  for (const auto& w : field(field(seen, "layout"), "widgets")) {
    const std::string path = w["path"];
    if (has(path, part.c_str()) && path.ends_with(suffix)) out.push_back(w["rect"]);
  }
  return out;
}

}  // namespace autoplay
