#pragma once
// Fonts from the system's font packages (fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core,
// fonts-noto-color-emoji), chosen by the text's language, with fallbacks for characters the
// first font lacks.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "desktop/sdl_handles.h"

namespace desktop {

class FontBook {
 public:
  FontBook();
  // Reads the map of font resources to font files (data/fonts.json:
  // {"fonts": {"<resource>": {"faces": [{"file": "...", "index": 0}, ...]}}}); returns an error
  // text, empty when it was read.
  std::string load_font_map(const std::string& json_text);
  // Fonts to try in order for text of this language at this pixel size (first: the language's own).
  std::vector<TTF_Font*> chain(const std::string& language, int px);
  // The same, starting with the faces a font resource maps to (when the map knows it).
  std::vector<TTF_Font*> chain(const std::string& font_resource, const std::string& language, int px);
  // The colour emoji font at its bitmap size, or null.
  TTF_Font* emoji();
  bool has_text_font() const { return !latin_.empty(); }

 private:
  struct Face {
    std::filesystem::path path;
    long index = 0;
  };
  TTF_Font* open(const Face& face, int px);
  Face cjk_face(const std::string& language) const;

  std::map<std::string, std::vector<Face>> font_map_;
  std::filesystem::path latin_, cjk_, thai_, arabic_, dejavu_, symbols_, symbols2_, emoji_;
  std::map<std::pair<std::string, int>, FontPtr> open_;
  FontPtr emoji_font_;
  bool emoji_tried_ = false;
};

// The emoji font's bitmap strike (it only opens at this size).
constexpr int kEmojiFontSize = 109;

}  // namespace desktop
