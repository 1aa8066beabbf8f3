#pragma once
// The text a label shows and the font it draws with. The label components of the text tables
// work on this; the UI model's label widget takes its text and font from it.
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace pawspa {

class TextLabel : public engine::Component {
 public:
  explicit TextLabel(bool rich_text = false) : rich(rich_text) {}

  // Sets the text and rebuilds the label's geometry (which runs the rebuild hooks).
  void set_text(std::string t) {
    text = std::move(t);
    rebuild();
  }
  void rebuild() {
    for (auto& hook : rebuild_hooks) hook();
  }

  std::string text;
  std::string font;  // font resource path, e.g. "TMP_Fonts/Mali-Regular SDF"
  bool rich = false;  // rich text (inline tags and sprites) or plain UI text
  // Run whenever the geometry is rebuilt; may change `text` in place (not through set_text).
  std::vector<std::function<void()>> rebuild_hooks;
};

}  // namespace pawspa
