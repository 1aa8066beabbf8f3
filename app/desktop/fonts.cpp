/*
 * Finds font files on the system and turns a language, or a font resource plus a language, into an
 * ordered list of faces to try. A FontBook resolves its paths once, at construction, and keeps the
 * text fonts in one cache keyed by face and size. A FontChain holds only the list and asks the
 * book for a font when a lookup reaches that face. The font pointers a chain hands out belong to
 * the book, so the book has to outlive its chains.
 */
#include "engine/storage/json_read.h"
#include "desktop/fonts.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace desktop {

namespace fs = std::filesystem;

namespace {

// An empty path means that none of the candidates was found. The error_code overload makes a
// failed check count as absent instead of throwing.
fs::path first_existing(std::initializer_list<const char*> paths) {
  std::error_code ec;
  for (const char* p : paths)
    if (fs::exists(p, ec)) return p;
  return {};
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

FontBook::FontBook() {
  latin_ = first_existing({"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
  cjk_ = first_existing({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                         "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc"});
  thai_ = first_existing({"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
                          "/usr/share/fonts/truetype/noto/NotoLoopedThai-Regular.ttf"});
  arabic_ = first_existing({"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"});
  dejavu_ = first_existing({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
  symbols_ = first_existing({"/usr/share/fonts/truetype/noto/NotoSansSymbols-Regular.ttf"});
  symbols2_ = first_existing({"/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf"});
  emoji_ = first_existing({"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"});
}

// Faces of NotoSansCJK-Regular.ttc: 0 Japanese, 1 Korean, 2 Simplified Chinese, 3 Traditional
// Chinese, 4 Hong Kong.
FontBook::Face FontBook::cjk_face(const std::string& language) const {
  const std::string l = lower(language);
  long index = 2;
  // Prefixes let tags such as "ko-KR" match, while Traditional Chinese needs one of the exact
  // names below; "zh" and "zh-CN" keep index 2.
  if (l.starts_with("ja") || l == "japanese") index = 0;
  else if (l.starts_with("ko") || l == "korean") index = 1;
  else if (l == "zh-hant" || l == "zh-tw" || l == "chinesetraditional" || l == "zh_tw") index = 3;
  return {cjk_, index};
}

TTF_Font* FontBook::open(const Face& face, int px) {
  if (face.path.empty()) return nullptr;
  // The index is part of the key because the CJK faces share one file: face 1 at 24 px is stored
  // under "<path>#1" and 24.
  const auto key = std::make_pair(face.path.string() + "#" + std::to_string(face.index), px);
  auto it = open_.find(key);
  if (it == open_.end()) {
    // A font that fails to open is stored as null too, so later calls get null without trying the
    // file again.
    FontPtr f(TTF_OpenFontIndex(face.path.c_str(), px, face.index));
    it = open_.emplace(key, std::move(f)).first;
  }
  return it->second.get();
}

std::vector<FontBook::Face> FontBook::language_faces(const std::string& language) const {
  const std::string l = lower(language);
  std::vector<Face> faces;
  const bool cjk = l.starts_with("ja") || l.starts_with("ko") || l.starts_with("zh") || l == "japanese" ||
                   l == "korean" || l.starts_with("chinese");
  if (cjk) faces.push_back(cjk_face(language));
  if (l.starts_with("th") && !thai_.empty()) faces.push_back({thai_, 0});
  if (l.starts_with("ar") && !arabic_.empty()) faces.push_back({arabic_, 0});
  // This path may be empty; open() then returns null and the chain moves on to the next face.
  faces.push_back({latin_, 0});
  // Other languages still reach a CJK face, but after Latin: "en" tries Latin, CJK face 2, DejaVu,
  // Thai if installed, then the two symbol fonts.
  if (!cjk) faces.push_back(cjk_face(language));
  faces.push_back({dejavu_, 0});
  // Thai last: a label whose font names no language (most of them) still shows Thai text.
  if (!l.starts_with("th") && !thai_.empty()) faces.push_back({thai_, 0});
  faces.push_back({symbols_, 0});
  faces.push_back({symbols2_, 0});
  return faces;
}

FontChain FontBook::chain(const std::string& language, int px) {
  return FontChain(*this, language_faces(language), std::clamp(px, 4, 400));
}

std::string FontBook::load_font_map(const std::string& text) {
  const auto j = engine::read_json(text, engine::JsonLimits::shipped_data()).json;
  if (j.is_discarded() || !j.is_object() || !j.contains("fonts") || !j["fonts"].is_object())
    return "not a font map (want {\"fonts\": {...}})";
  for (const auto& [name, entry] : j["fonts"].items()) {
    // Malformed entries are skipped silently; only a wrong top level is reported as an error.
    if (!entry.is_object() || !entry.contains("faces") || !entry["faces"].is_array()) continue;
    std::vector<Face> faces;
    for (const auto& f : entry["faces"]) {
      if (!f.is_object() || !f.contains("file") || !f["file"].is_string()) continue;
      std::error_code ec;
      const fs::path file = f["file"].get<std::string>();
      if (!fs::exists(file, ec)) continue;  // a face whose package is missing: the fallbacks cover it
      faces.push_back({file, f.value("index", 0L)});
    }
    // Stored even when no face is left, since chain() treats an empty list like an unknown
    // resource.
    font_map_[name] = std::move(faces);
  }
  return {};
}

FontChain FontBook::chain(const std::string& font_resource, const std::string& language, int px) {
  auto it = font_map_.find(font_resource);
  if (it == font_map_.end() || it->second.empty()) return chain(language, px);
  // A copy, because the language's faces are appended to it and the map has to stay as loaded.
  std::vector<Face> faces = it->second;
  for (auto& f : language_faces(language)) faces.push_back(std::move(f));
  return FontChain(*this, std::move(faces), std::clamp(px, 4, 400));
}

// The per-face vectors take their size from the member faces_, as the parameter has been moved
// from by then. This relies on faces_ being declared before them.
FontChain::FontChain(FontBook& book, std::vector<Face> faces, int px)
    : book_(&book), faces_(std::move(faces)), fonts_(faces_.size(), nullptr), tried_(faces_.size(), false), px_(px) {}

TTF_Font* FontChain::at(std::size_t i) const {
  // Null in fonts_ can mean "not asked for yet" or "failed to open"; tried_ tells the two apart
  // and keeps a failure from being retried.
  if (!tried_[i]) {
    tried_[i] = true;
    fonts_[i] = book_->open(faces_[i], px_);
  }
  return fonts_[i];
}

TTF_Font* FontChain::front() const {
  for (std::size_t i = 0; i < faces_.size(); ++i)
    if (TTF_Font* f = at(i)) return f;
  return nullptr;
}

// Faces before the match are opened on the way, so a character that none of them has opens the
// whole chain.
TTF_Font* FontChain::font_for(char32_t cp) const {
  for (std::size_t i = 0; i < faces_.size(); ++i)
    if (TTF_Font* f = at(i); f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return f;
  return nullptr;
}

std::size_t FontChain::opened() const {
  std::size_t n = 0;
  for (std::size_t i = 0; i < faces_.size(); ++i) n += tried_[i] && fonts_[i];
  return n;
}

TTF_Font* FontBook::emoji() {
  if (!emoji_tried_) {
    emoji_tried_ = true;
    if (!emoji_.empty()) emoji_font_.reset(TTF_OpenFont(emoji_.c_str(), kEmojiFontSize));
  }
  return emoji_font_.get();
}

}  // namespace desktop
