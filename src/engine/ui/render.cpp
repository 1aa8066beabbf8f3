/*
 * Turns a world's sprite renderers into a sorted draw list, resolving picture names to picture
 * data and converting between screen pixels and world units. The shared state lives in one
 * RenderModel per world, reached through render_model(): the camera reads the screen size from it
 * and the sort keys read its layer order. collect_sprites() ties the parts together: it picks the
 * camera, looks up each picture, works out its world and screen rectangles, then sorts.
 */
#include "engine/ui/render.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/storage/json_read.h"
#include "engine/core/service.h"
#include "engine/core/world.h"

namespace engine {

SortingLayers::SortingLayers() : names_{"Default", "Background", "Room_Waiting", "Room_Main", "UI", "Tutorial"} {}

int SortingLayers::index_of(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return 0;
}

void SpriteSet::add(SpriteInfo info) {
  if (auto it = by_name_.find(info.name); it != by_name_.end()) {
    // Replacing in place keeps the slot number held in by_name_ valid, so a repeated name
    // overwrites the earlier picture without moving it.
    sprites_[it->second] = std::move(info);
    return;
  }
  // The size before the push is the slot the picture is about to fill. The name is copied here
  // because info is moved from on the next line.
  by_name_.emplace(info.name, sprites_.size());
  sprites_.push_back(std::move(info));
}

const SpriteInfo* SpriteSet::find(std::string_view name) const {
  auto it = by_name_.find(name);
  // The pointer goes into the vector, so a later add() that makes it grow leaves the pointer
  // dangling.
  return it == by_name_.end() ? nullptr : &sprites_[it->second];
}

RenderModel::RenderModel(World& world) : world_(world) {
  const auto& s = world.settings();
  set_screen_size(s.get_int("screen_width", 1080), s.get_int("screen_height", 1920));
}

RenderModel& render_model(World& world) { return ensure_service<RenderModel>(world); }

void RenderModel::set_screen_size(int w, int h) {
  // At least 1, because units_per_pixel() divides by the height.
  screen_w_ = w > 0 ? w : 1;
  screen_h_ = h > 0 ? h : 1;
}

void RenderModel::add_sprite_set(SpriteSet set) {
  // The key is copied before the set is moved from. Replacing an entry destroys the old set, and
  // with it the SpriteInfo objects that earlier lookups pointed to.
  std::string key = set.path();
  sets_[key] = std::make_unique<SpriteSet>(std::move(set));
}

const SpriteSet* RenderModel::sprite_set(std::string_view path) {
  if (auto it = sets_.find(path); it != sets_.end()) return it->second.get();
  std::unique_ptr<SpriteSet> made;
  if (auto text = world_.resources().load_text(path)) {
    auto j = engine::read_json(*text, engine::JsonLimits::shipped_data()).json;
    if (j.is_object() && j.contains("sprites") && j["sprites"].is_array()) {
      made = std::make_unique<SpriteSet>(std::string(path));
      for (const auto& e : j["sprites"]) {
        // An entry without a string name is skipped without a warning; the rest of the set still
        // loads.
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
        SpriteInfo info;
        info.name = e["name"].get<std::string>();
        info.width = e.value("width", 0.0);
        info.height = e.value("height", 0.0);
        info.pixels_per_unit = e.value("pixels_per_unit", 100.0);
        info.image = e.value("image", std::string{});
        if (auto src = e.find("source"); src != e.end() && src->is_array() && src->size() == 4)
          info.source = {(*src)[0].get<double>(), (*src)[1].get<double>(), (*src)[2].get<double>(),
                         (*src)[3].get<double>()};
        // Negative widths become 0. A border that is not four numbers is ignored and stays all
        // zero.
        if (auto b = e.find("border"); b != e.end() && b->is_array() && b->size() == 4 &&
                                       std::all_of(b->begin(), b->end(), [](const auto& v) { return v.is_number(); }))
          for (std::size_t k = 0; k < 4; ++k) info.border[k] = std::max(0.0, (*b)[k].template get<double>());
        made->add(std::move(info));
      }
    } else {
      world_.log().warning("sprite set '" + std::string(path) + "' is malformed");
    }
  }
  // A missing set is remembered as missing so that it is looked up once.
  auto& slot = sets_[std::string(path)];
  slot = std::move(made);
  return slot.get();
}

std::pair<int, int> SpriteRenderer::sort_key() const {
  return {render_model(object().world()).sorting_layers().index_of(sorting_layer), sorting_order};
}

double Camera::units_per_pixel() const {
  const auto& rm = render_model(object().world());
  // Size 5 on a screen 1920 pixels high gives 10 / 1920, about 0.0052 units per pixel. The same
  // factor serves both axes, so a wider screen shows more of the world.
  return 2.0 * orthographic_size / rm.screen_height();
}

Vec2 Camera::screen_to_world(Vec2 s) const {
  const auto& rm = render_model(object().world());
  const Vec3 p = object().position();
  const double upp = units_per_pixel();
  // The middle of the screen maps to the camera's position. With size 5, a 1080 x 1920 screen and
  // the camera at 0, the right edge is (1080 - 540) * 10 / 1920 = 2.8125 units.
  return {p.x + (s.x - rm.screen_width() / 2.0) * upp, p.y + (s.y - rm.screen_height() / 2.0) * upp};
}

Vec2 Camera::world_to_screen(Vec2 w) const {
  const auto& rm = render_model(object().world());
  const Vec3 p = object().position();
  const double upp = units_per_pixel();
  return {(w.x - p.x) / upp + rm.screen_width() / 2.0, (w.y - p.y) / upp + rm.screen_height() / 2.0};
}

Rect Camera::view_rect() const {
  const auto& rm = render_model(object().world());
  const double upp = units_per_pixel();
  const double w = rm.screen_width() * upp, h = rm.screen_height() * upp;
  const Vec3 p = object().position();
  return {p.x - w / 2, p.y - h / 2, w, h};
}

Camera* Camera::main_camera(const World& world) {
  World::CachedSearch& cache = world.main_camera_cache();
  // An equal change count means that no watched change has happened since the search, so the kept
  // answer, which may be null, still holds.
  if (cache.at == world.watched_changes()) return static_cast<Camera*>(cache.found);
  Camera* first = nullptr;
  Camera* chosen = nullptr;
  int active = 0;
  for (auto* c : world.find_components<Camera>()) {
    if (!c->is_active_and_enabled()) continue;
    ++active;
    if (!first) first = c;
    if (c->main && !chosen) chosen = c;
  }
  if (!chosen) chosen = first;
  // The all-ones stamp marks the answer as not reusable, so with two or more active cameras the
  // next call searches again.
  cache = {active <= 1 ? world.watched_changes() : ~std::uint64_t{0}, chosen};
  return chosen;
}

std::vector<SpriteDraw> collect_sprites(World& world) {
  std::vector<SpriteDraw> out;
  auto& rm = render_model(world);
  const Camera* cam = Camera::main_camera(world);
  for (auto* r : world.find_components<SpriteRenderer>()) {
    if (!r->is_active_and_enabled() || !r->has_sprite()) continue;
    SpriteDraw d;
    d.renderer = r;
    d.position = r->object().position();
    d.scale = r->object().lossy_scale();
    // Rotations add up along the parent chain: 30 on the object and 15 on its parent give 45.
    for (const GameObject* o = &r->object(); o; o = o->parent()) d.rotation_z += o->transform().local_rotation_z;
    if (!r->sprite_set.empty())
      if (const SpriteSet* set = rm.sprite_set(r->sprite_set)) d.info = set->find(r->sprite);
    double w = 1, h = 1;
    if (d.info && d.info->pixels_per_unit > 0 && d.info->width > 0 && d.info->height > 0) {
      w = d.info->width / d.info->pixels_per_unit;
      h = d.info->height / d.info->pixels_per_unit;
    }
    // The absolute value keeps a mirrored sprite's size positive: 64 pixels at 100 per unit are
    // 0.64 units, and a scale of -2 makes that 1.28. The rotation does not enter the rectangle.
    w *= std::abs(d.scale.x);
    h *= std::abs(d.scale.y);
    d.world_rect = {d.position.x - w / 2, d.position.y - h / 2, w, h};
    if (cam) {
      const Vec2 a = cam->world_to_screen({d.world_rect.x, d.world_rect.y});
      const Vec2 b = cam->world_to_screen({d.world_rect.x_max(), d.world_rect.y_max()});
      d.screen_rect = {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    out.push_back(d);
  }
  // Stable: equal keys keep tree order.
  std::stable_sort(out.begin(), out.end(),
                   [](const SpriteDraw& a, const SpriteDraw& b) { return a.renderer->sort_key() < b.renderer->sort_key(); });
  return out;
}

}  // namespace engine
