#pragma once
// Rich label text: inline icons <sprite name="X"> and <sprite=N>, colours <color=#rrggbb> ...
// </color>. Other tags (and malformed ones) are kept as plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

struct RichRun {
  enum class Kind { text, sprite };
  Kind kind = Kind::text;
  std::string text;          // the text of a text run
  std::string sprite_name;   // <sprite name="X">
  int sprite_index = -1;     // <sprite=N>
  Color color = Color::white();
  bool colored = false;      // inside a <color> tag
  friend bool operator==(const RichRun&, const RichRun&) = default;
};

std::vector<RichRun> parse_rich_text(std::string_view text);
// The text with every tag and icon removed.
std::string strip_rich_text(std::string_view text);

}  // namespace engine
