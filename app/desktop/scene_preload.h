#pragma once
// Gets the main scene ready while the loading scene shows: every texture its rooms and HUD can
// show (the pictures the scene's designs name, and the rooms' sheets of the loading scene's asset
// preload) is decoded off the main thread on two workers, made a texture a little every frame
// and kept for the run, so neither the first frame nor a swipe to another room reads a file; the
// active language's faces are opened at the sizes the designs use and its characters measured
// once. The windows' own pictures (the tutorial, story and report sheets among them) are read
// when a window first shows them and let go when unused, as before: kept, they would double the
// memory.
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/decode_pool.h"
#include "desktop/fonts.h"
#include "desktop/sdl_handles.h"
#include "desktop/sprite_textures.h"

namespace engine {
class World;
class Resources;
}  // namespace engine

namespace desktop {

// A picture named by a sprite (of a set, or none) as the painter finds it: its own PNG's resource
// path when it has one, else its set's sheet image; empty when it has neither.
std::string texture_of(engine::World& world, const std::string& set, const std::string& sprite);

// What the main scene's designs name: their pictures (set, sprite) and their labels' font sizes.
// Reads files only (safe off the main thread).
struct DesignNames {
  std::vector<std::pair<std::string, std::string>> sprites;
  std::set<double> font_sizes;
};
DesignNames main_scene_design_names(const std::filesystem::path& data_dir);

// The pictures (set, sprite) the built main scene's objects show: its world objects' and its
// canvases' but the windows' (a window reads its own when it first shows).
std::vector<std::pair<std::string, std::string>> main_scene_pictures(engine::World& world);

// Every texture the main scene's rooms and HUD can show, as far as the world knows now: the
// designs' pictures and each picture of the rooms' sprite sets the asset preload has loaded (the
// loading scene's share; the preload adds what main_scene_pictures names once the scene is built).
std::vector<std::string> main_scene_textures(engine::World& world, const DesignNames& designs);

class ScenePreload {
 public:
  ScenePreload(SpriteTextures& sprites, FontBook& fonts, const engine::Resources& resources);
  ~ScenePreload();
  ScenePreload(const ScenePreload&) = delete;
  ScenePreload& operator=(const ScenePreload&) = delete;

  // One frame's share of the work, for at most about `budget` seconds; `font_scale` is the
  // window's pixels per reference unit.
  void step(engine::World& world, double font_scale, double budget);
  // The textures made so far, and whether there is work left: pictures to look up, decode or
  // fill in, or the built main scene's own pictures not yet looked at.
  std::size_t textures_made() const { return made_; }
  bool busy() const { return !world_listed_ || finished_ < queued_ || next_picture_ < pictures_.size(); }
  // The faces warmed (one per font size).
  std::size_t sizes_warmed() const { return warmed_sizes_; }

 private:
  using Decoded = DecodePool::Decoded;
  // Goes on with the texture being filled; true when it is done (or there was none).
  bool fill(double until);
  void warm_glyphs(engine::World& world, double font_scale, double until);

  SpriteTextures& sprites_;
  FontBook& fonts_;
  const engine::Resources& resources_;
  std::mutex mutex_;
  bool designs_read_ = false;  // by the reader thread (under the mutex)
  DesignNames designs_;
  DecodePool pool_;
  // The pictures to look up (the designs', then each room sheet's once loaded), and how far.
  std::vector<std::pair<std::string, std::string>> pictures_;
  std::size_t next_picture_ = 0;
  bool designs_listed_ = false;
  bool world_listed_ = false;
  std::set<std::string> sheets_listed_;
  std::set<std::string> asked_;
  // The texture being filled a band of rows at a time (a large sheet takes a few frames).
  Decoded filling_;
  TexturePtr texture_;
  int next_row_ = 0;
  std::size_t made_ = 0;
  std::size_t queued_ = 0, finished_ = 0;  // pictures handed to the decoder, and done with
  // The glyph warm-up: the language's characters, and how far it went.
  std::string warm_font_;
  std::vector<std::string> warm_chunks_;
  std::size_t warm_next_ = 0;
  std::vector<int> warm_sizes_;
  std::size_t warmed_sizes_ = 0;
  std::thread reader_;  // reads the designs once
};

}  // namespace desktop
