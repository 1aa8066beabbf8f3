#pragma once
// Lays out and draws labels: rich runs, fallback fonts per character, word wrap (CJK breaks
// between characters), alignment, inline sprite icons one line high, emoji from the emoji font.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "desktop/draw_list.h"
#include "desktop/fonts.h"
#include "desktop/rich_text.h"
#include "desktop/sdl_handles.h"

namespace desktop {

class SpriteTextures;

// The text textures' cap: 16 MiB of pixels, some 200 screens of labels at 720 x 1280.
constexpr std::size_t kTextCacheBytes = std::size_t{16} << 20;

class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, FontBook& fonts, SpriteTextures& sprites)
      : renderer_(renderer), fonts_(fonts), sprites_(sprites) {}

  // Draws the label into its box (already in window pixels), font size in pixels; a caret blinks
  // with the seconds given.
  void draw(const DrawLabel& label, const Rect& box_px, double font_px, double alpha = 1, double seconds = 0);
  // The rectangle the label's ink occupies after layout (window pixels), without drawing.
  Rect measure(const DrawLabel& label, const Rect& box_px, double font_px);
  // The text of each line after layout, without the spaces at its ends (an icon reads U+FFFC).
  std::vector<std::string> lines(const DrawLabel& label, const Rect& box_px, double font_px);
  void end_frame();
  void clear() {
    cache_.clear();
    cache_bytes_ = 0;
  }
  // The drawn texts kept for later frames: their pixels' bytes, and the most kept. Past the cap,
  // the texts drawn longest ago go first (never one of this frame's).
  std::size_t cache_bytes() const { return cache_bytes_; }
  std::size_t cached_texts() const { return cache_.size(); }
  void set_cache_cap(std::size_t bytes) { cache_cap_ = bytes; }

 private:
  struct Atom {
    std::string text;
    TTF_Font* font = nullptr;  // null with an icon or emoji
    std::string sprite;        // icon
    std::string emoji;         // one emoji
    Color color;
    int w = 0;
    bool space = false;        // only spaces
    bool break_after = false;  // a line may end after it
    bool newline = false;      // a forced line end
    bool composing = false;
  };
  struct Placed {
    const Atom* atom;
    double x, y;  // top left of the atom's line box
  };
  struct Layout {
    std::vector<Placed> placed;
    std::vector<Atom> atoms;
    double line_h = 0, ascent = 0;
    Rect ink;
    double caret_x = 0, caret_y = 0;  // top of the caret, after the last character
  };
  Layout layout(const DrawLabel& label, const Rect& box, double font_px);
  std::vector<Atom> atoms_of(const std::vector<TextPiece>& pieces, FontChain& chain, int line_h);
  SDL_Texture* text_texture(TTF_Font* font, const std::string& text, int& w, int& h);
  SDL_Texture* emoji_texture(const std::string& emoji, int& w, int& h);

  struct Entry {
    TexturePtr texture;
    int w = 0, h = 0;
    std::uint64_t last_used = 0;
    std::size_t bytes() const { return texture ? static_cast<std::size_t>(w) * h * 4 : 0; }
  };
  SDL_Texture* cached(const std::string& key, TTF_Font* font, const std::string& text, int& w, int& h);
  void trim_cache();
  SDL_Renderer* renderer_;
  FontBook& fonts_;
  SpriteTextures& sprites_;
  std::map<std::string, Entry> cache_;
  std::size_t cache_bytes_ = 0;
  std::size_t cache_cap_ = kTextCacheBytes;
  std::uint64_t frame_ = 0;
};

}  // namespace desktop
