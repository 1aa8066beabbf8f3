#pragma once
// The world-space drawing model: sprites, sprite sets, the orthographic camera, the screen,
// particle emitters and 2D lights. Plain data read by the desktop renderer; nothing here draws.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

class World;

// Sorting layers, drawn in list order (later layers above earlier ones).
class SortingLayers {
 public:
  SortingLayers();
  void set_layers(std::vector<std::string> names) { names_ = std::move(names); }
  const std::vector<std::string>& layers() const { return names_; }
  // The position of a layer; an unknown name counts as the first layer.
  int index_of(std::string_view name) const;

 private:
  std::vector<std::string> names_;
};

// One picture of a sprite set: its size in pixels and where it lives in its image file.
struct SpriteInfo {
  std::string name;
  double width = 0, height = 0;
  double pixels_per_unit = 100;
  std::string image;  // resource path of the image file (without extension), may be empty
  Rect source;        // the picture's rectangle inside the image (pixels)
  // A sliced picture's corners (left, bottom, right, top pixels), kept at their size when the
  // picture is stretched; all zero: stretched whole.
  std::array<double, 4> border{};
  bool sliced() const { return border != std::array<double, 4>{}; }
};

// A set of pictures looked up by name (an atlas). Resource format:
//   { "sprites": [ { "name": "Icon_Apple", "width": 64, "height": 64, "image": "Art/Icons",
//                    "source": [0, 0, 64, 64], "pixels_per_unit": 100, "border": [8, 8, 8, 8] } ] }
class SpriteSet {
 public:
  SpriteSet() = default;
  explicit SpriteSet(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }
  void add(SpriteInfo info);
  const SpriteInfo* find(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  std::size_t size() const { return sprites_.size(); }
  const std::vector<SpriteInfo>& sprites() const { return sprites_; }

 private:
  std::string path_;
  std::vector<SpriteInfo> sprites_;
  std::map<std::string, std::size_t, std::less<>> by_name_;
};

// The world's rendering registry: sorting layers, sprite sets by path, screen and safe area.
class RenderModel {
 public:
  explicit RenderModel(World& world);

  SortingLayers& sorting_layers() { return layers_; }
  const SortingLayers& sorting_layers() const { return layers_; }

  // A sprite set by resource path (cached); a missing or malformed resource gives nullptr (logged).
  const SpriteSet* sprite_set(std::string_view path);
  // Adds a set made in code (tests, generated placeholders).
  void add_sprite_set(SpriteSet set);

  // Screen size in pixels (default 1080 x 1920, or the settings "screen_width"/"screen_height").
  int screen_width() const { return screen_w_; }
  int screen_height() const { return screen_h_; }
  void set_screen_size(int w, int h);
  // The safe area in pixels (default: the whole screen).
  Rect safe_area() const { return safe_area_ ? *safe_area_ : Rect{0, 0, double(screen_w_), double(screen_h_)}; }
  void set_safe_area(std::optional<Rect> r) { safe_area_ = r; }

 private:
  World& world_;
  SortingLayers layers_;
  std::map<std::string, std::unique_ptr<SpriteSet>, std::less<>> sets_;
  int screen_w_ = 1080, screen_h_ = 1920;
  std::optional<Rect> safe_area_;
};

RenderModel& render_model(World& world);

// A sprite drawn in the world at its object's position.
class SpriteRenderer final : public Component {
 public:
  std::string sprite;  // picture name; empty: draws nothing
  std::string sprite_set;  // the set the picture comes from (resource path), may be empty
  std::string sorting_layer = "Default";
  int sorting_order = 0;
  Color color = Color::white();
  bool flip_x = false, flip_y = false;

  bool has_sprite() const { return !sprite.empty(); }
  void set_sprite(std::string name) { sprite = std::move(name); }
  void clear_sprite() { sprite.clear(); }
  void set_alpha(double a) { color.a = a; }
  double alpha() const { return color.a; }
  // (layer index, order): larger draws later, above.
  std::pair<int, int> sort_key() const;
};

// The orthographic camera. Its object's position is the centre of the view; `orthographic_size`
// is half the view's height in world units.
class Camera final : public Component {
 public:
  Camera() { watch_activity(); }
  double orthographic_size = 5;
  bool main = true;
  Color background = {0, 0, 0, 1};

  // Conversions between screen pixels (origin lower-left) and world units.
  Vec2 screen_to_world(Vec2 screen) const;
  Vec2 world_to_screen(Vec2 world) const;
  double units_per_pixel() const;
  Rect view_rect() const;  // the visible world rectangle

  // The first active main camera (else the first active camera), or nullptr. The answer is kept
  // while no camera is switched on or off, added or removed, when the search saw at most one
  // active camera (then neither the tree order nor `main` can change it); with more it searches.
  static Camera* main_camera(const World& world);
};

// Particles leave the object's position in every direction: `max_particles` alive at once, each
// living `lifetime` seconds at `speed` world units a second, `size` units wide, fading out.
class ParticleEmitter final : public Component {
 public:
  int max_particles = 12;
  double lifetime = 1;
  double speed = 1;
  double size = 0.15;
  Color color = Color::white();
  bool emitting = true;
  bool play_on_awake = true;
  int restarts = 0;  // how often play() restarted it
  void play() {
    emitting = true;
    ++restarts;
  }
  void stop() { emitting = false; }
  bool is_emitting() const { return emitting && is_active_and_enabled(); }

 protected:
  void awake() override { emitting = play_on_awake; }
};

// A light brightens and tints what lies within `outer_radius` world units of its object,
// strongest at the centre.
class Light2D : public Component {
 public:
  double intensity = 1;
  double outer_radius = 1;
  Color color = Color::white();
};

// One world sprite to draw, in drawing order (sorting layer, order, then tree order).
struct SpriteDraw {
  SpriteRenderer* renderer = nullptr;
  const SpriteInfo* info = nullptr;  // the picture in its sprite set, when known
  Vec3 position;  // world position of the sprite's centre
  Vec3 scale{1, 1, 1};
  double rotation_z = 0;
  // The picture's rectangle in world units (its size from the sprite set at its pixels per unit,
  // or 1 x 1 unit when unknown, times the scale) and on screen through the main camera (pixels,
  // origin lower-left; empty without a camera).
  Rect world_rect;
  Rect screen_rect;
};
std::vector<SpriteDraw> collect_sprites(World& world);

}  // namespace engine
