#pragma once
// Textures for sprites by name: data/<name>.png when present (real art), else the drawn look
// for the size it is shown at. Textures not used for 2 s of the engine clock are let go. A file
// is checked before it is read (engine/ui/art_lookup.h): one refused or one that does not decode
// shows the drawn look, with one warning naming the file. A picture file shown at half its size
// or less is kept at half size (desktop/picture_halve.h), and read again at full size once it is
// shown larger.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "desktop/fonts.h"
#include "desktop/sdl_handles.h"

namespace engine {
class Log;
class PictureStore;
class Resources;
}

namespace desktop {

class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, const engine::Resources& resources, FontBook& fonts)
      : renderer_(renderer), resources_(resources), fonts_(fonts) {}

  // The texture to show `name` in a box of w x h pixels; `shape_only` leaves the drawn look's
  // short text out.
  SDL_Texture* get(const std::string& name, int w, int h, bool shape_only = false);
  // Whether the sprite comes from a PNG file (its header is read, its pixels not yet), and the
  // file's size in pixels (0 x 0 without one).
  bool has_art(const std::string& name);
  std::pair<int, int> picture_size(const std::string& name);
  // An image file by resource path (a sprite set's picture sheet), for a part of it drawn at
  // `need` times its size; null when missing.
  SDL_Texture* image(const std::string& resource, double need = 1) { return art(resource, need); }
  SDL_Renderer* renderer() const { return renderer_; }
  // The part of a sheet image a sprite set's rectangle names (in the image file's pixels, from
  // its lower-left corner) in texture pixels, y down; false (warned once) when it lies outside the
  // image.
  bool sheet_part(SDL_Texture* image, const std::string& resource, double x, double y, double w, double h,
                  SDL_Rect& out);
  void set_log(engine::Log* log) { log_ = log; }
  // Downloaded pictures ("download/..." names) come from this store, decoded from memory; one
  // that is gone or does not decode shows the `fallback` sprite instead.
  void set_pictures(const engine::PictureStore* store, std::string fallback) {
    pictures_ = store;
    picture_fallback_ = std::move(fallback);
  }
  // Takes the texture of `name` (a picture file's resource path), made elsewhere, and keeps it for
  // the run (the scene preload's pictures).
  void keep(const std::string& name, TexturePtr texture);
  // Whether the picture file's texture is made already (nothing is read), and whether at half size.
  bool has_texture(const std::string& name) const;
  bool is_halved(const std::string& name) const;
  // Keeps the texture already made for `name` for the run; false when there is none.
  bool pin(const std::string& name);
  // Whether it is kept for the run.
  bool is_kept(const std::string& name) const;
  // How long a texture stays unused before it is let go, in real seconds.
  static constexpr double kKeepSeconds = 2.0;
  // Call once a frame with the engine clock's real seconds (its unscaled time): frees textures
  // unused for kKeepSeconds (but the kept ones), whatever the frame rate.
  void end_frame(double now);
  void clear();

 private:
  struct Entry {
    TexturePtr texture;
    double last_used = 0;  // the clock's seconds at the frame it was last shown
    bool kept = false;
    // A picture file's: its file (empty: none, or refused), its own size, whether it did not
    // decode, and whether the texture holds it at half size.
    std::filesystem::path file;
    int width = 0, height = 0;
    bool broken = false, halved = false;
  };
  // The file's entry, its header read the first time (a drawn look's name gets one without a file).
  Entry& file_entry(const std::string& name);
  // The texture of a picture file drawn at `need` times its size; null when it has none.
  SDL_Texture* art(const std::string& name, double need = 1);
  SDL_Texture* downloaded(const std::string& name);
  void warn_once(const std::string& what);

  SDL_Renderer* renderer_;
  const engine::Resources& resources_;
  FontBook& fonts_;
  std::map<std::string, Entry> art_;    // by name; no file, a refused one or one not yet read: no texture
  std::map<std::string, Entry> drawn_;  // by name and size
  std::map<std::string, Entry> downloads_;  // by name; a null texture: did not decode
  std::set<std::string> warned_;            // the files already named in a warning
  engine::Log* log_ = nullptr;
  const engine::PictureStore* pictures_ = nullptr;
  std::string picture_fallback_;
  double now_ = 0;         // the clock's seconds at the last frame's end
  double last_sweep_ = 0;  // when unused textures were last looked for
};

}  // namespace desktop
