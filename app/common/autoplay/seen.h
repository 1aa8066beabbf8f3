#pragma once
// Reading what the auto-player sees: the popups on top, their buttons and the layout's widgets.
#include <optional>
#include <string>
#include <vector>

#include "common/autoplay/json_fields.h"

namespace autoplay {

inline bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// A tap at a screen point.
std::string at(double x, double y);
// A tap at the centre of a screen rect [x, y, w, h].
std::optional<std::string> tap_rect(const Json& r);
// A tap at a section's [x, y] screen point (none off the screen's lower left).
std::optional<std::string> tap_point(const Json& p);
// The popup on top, by name ("" with none).
std::string top_popup(const Json& seen);
// Whether that popup shows that button, and it can be pressed.
bool has_button(const Json& seen, const std::string& popup, const std::string& path);
// The popup's first button that can be pressed whose own name holds `part` ("" with none).
std::string button_with(const Json& seen, const std::string& popup, const char* part);
// The screen rects of the shown widgets whose path ends with `suffix` and holds `part`, in order.
std::vector<Json> widget_rects(const Json& seen, const std::string& part, const std::string& suffix);

}  // namespace autoplay
