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

class FontBook;

// The fonts to try in order for text of one language at one size. A face is opened only when it
// is needed: the first one for the line's measures, a fallback only when a character is looked
// for that the faces before it lack.
class FontChain {
 public:
  struct Face {
    std::filesystem::path path;
    long index = 0;
  };
  FontChain() = default;
  FontChain(FontBook& book, std::vector<Face> faces, int px);
  // The first face that opens; null when none does. (Opening a face leaves the chain as it is:
  // these are const.)
  TTF_Font* front() const;
  bool empty() const { return front() == nullptr; }
  // The first face that has the character; null when none has it.
  TTF_Font* font_for(char32_t cp) const;
  // How many of the faces are open so far.
  std::size_t opened() const;

 private:
  TTF_Font* at(std::size_t i) const;

  FontBook* book_ = nullptr;
  std::vector<Face> faces_;
  mutable std::vector<TTF_Font*> fonts_;  // by face, once opened
  mutable std::vector<bool> tried_;
  int px_ = 0;
};

class FontBook {
 public:
  FontBook();
  // Reads the map of font resources to font files (data/fonts.json:
  // {"fonts": {"<resource>": {"faces": [{"file": "...", "index": 0}, ...]}}}); returns an error
  // text, empty when it was read.
  std::string load_font_map(const std::string& json_text);
  // Fonts to try in order for text of this language at this pixel size (first: the language's own).
  FontChain chain(const std::string& language, int px);
  // The same, starting with the faces a font resource maps to (when the map knows it).
  FontChain chain(const std::string& font_resource, const std::string& language, int px);
  // The colour emoji font at its bitmap size, or null.
  TTF_Font* emoji();
  bool has_text_font() const { return !latin_.empty(); }
  // The font files open now (a face at one size counts once).
  std::size_t open_fonts() const { return open_.size(); }

  using Face = FontChain::Face;
  // The face at that size, opened on first use (null when it does not open).
  TTF_Font* open(const Face& face, int px);

 private:
  std::vector<Face> language_faces(const std::string& language) const;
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
