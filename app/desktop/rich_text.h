#pragma once
// Reading a label's rich text into coloured runs and inline sprite icons: <color=#rrggbb>,
// <color=#rrggbbaa>, </color>, <sprite name="X">, <sprite=N> (from the label's sprite set) and
// <br>; other tags (<b>, <size=..>, ...) are dropped, a '<' that opens no tag stays as text.
#include <string>
#include <vector>

#include "desktop/draw_list.h"

namespace desktop {

std::vector<TextPiece> parse_rich_text(const std::string& text, Color base, const std::vector<std::string>& sprite_set,
                                       bool rich = true);

}  // namespace desktop
