#include "desktop/engine_bridge.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "engine/core/world.h"

namespace desktop {

std::string language_of_font(const std::string& font) {
  std::string f;
  for (char c : font) f.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  struct Key {
    const char* word;
    const char* lang;
  };
  static const Key kKeys[] = {{"kr", "ko"},      {"korean", "ko"},  {"jp", "ja"},      {"japan", "ja"},
                              {"tw", "zh-Hant"}, {"tc", "zh-Hant"}, {"traditional", "zh-Hant"},
                              {"cn", "zh-Hans"}, {"sc", "zh-Hans"}, {"chinese", "zh-Hans"},
                              {"th", "th"},      {"ar", "ar"}};
  // Words of the name: "Font_KR_Bold" -> "font", "kr", "bold".
  std::vector<std::string> words(1);
  for (char c : f) {
    if (std::isalnum(static_cast<unsigned char>(c))) words.back().push_back(c);
    else if (!words.back().empty()) words.emplace_back();
  }
  for (const auto& k : kKeys)
    for (const auto& w : words)
      if (w == k.word || (std::string_view(k.word).size() > 3 && w.find(k.word) != std::string::npos)) return k.lang;
  return "en";
}

namespace {

Color color_of(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// A model rectangle (pixels, origin lower-left) as a reference-screen one (y down).
Rect from_model(const engine::Rect& r, double screen_h) { return {r.x, screen_h - r.y - r.height, r.width, r.height}; }

FillMethod fill_of(engine::FillMethod m) {
  switch (m) {
    case engine::FillMethod::horizontal: return FillMethod::horizontal;
    case engine::FillMethod::vertical: return FillMethod::vertical;
    case engine::FillMethod::radial90: return FillMethod::radial90;
    case engine::FillMethod::radial180: return FillMethod::radial180;
    case engine::FillMethod::radial360: return FillMethod::radial360;
    case engine::FillMethod::none: break;
  }
  return FillMethod::none;
}

void read_alignment(const std::string& a, DrawLabel& l) {
  std::string s;
  for (char c : a) s.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  l.h_align = s.find("left") != std::string::npos ? HAlign::left : s.find("right") != std::string::npos ? HAlign::right : HAlign::center;
  l.v_align = (s.find("upper") != std::string::npos || s.find("top") != std::string::npos)      ? VAlign::top
              : (s.find("lower") != std::string::npos || s.find("bottom") != std::string::npos) ? VAlign::bottom
                                                                                                : VAlign::middle;
}

const engine::SpriteInfo* picture_of(engine::RenderModel& model, const std::string& set, const std::string& sprite) {
  if (set.empty() || sprite.empty()) return nullptr;
  const engine::SpriteSet* s = model.sprite_set(set);
  return s ? s->find(sprite) : nullptr;
}

void set_picture(DrawSprite& s, const engine::SpriteInfo* info) {
  if (!info || info->image.empty()) return;
  s.image = info->image;
  s.image_source = {info->source.x, info->source.y, info->source.width, info->source.height};
}

void read_sprites(engine::World& world, DrawList& out, double screen_h) {
  engine::Camera* cam = engine::Camera::main_camera(world);
  if (!cam) return;
  auto& model = engine::render_model(world);
  const double upp = cam->units_per_pixel();
  if (upp <= 0) return;
  for (const auto& d : engine::collect_sprites(world)) {
    const engine::SpriteRenderer& r = *d.renderer;
    // The picture's size in world units: from its sprite set, else one unit square.
    double w = 1, h = 1;
    const engine::SpriteInfo* info = picture_of(model, r.sprite_set, r.sprite);
    if (info && info->pixels_per_unit > 0 && info->width > 0 && info->height > 0) {
      w = info->width / info->pixels_per_unit;
      h = info->height / info->pixels_per_unit;
    }
    w *= std::abs(d.scale.x);
    h *= std::abs(d.scale.y);
    const engine::Vec2 c = cam->world_to_screen({d.position.x, d.position.y});
    const engine::Rect px{c.x - w / upp / 2, c.y - h / upp / 2, w / upp, h / upp};
    DrawSprite s;
    s.sprite = r.sprite;
    s.rect = from_model(px, screen_h);
    s.tint = color_of(r.color);
    s.rotation = -d.rotation_z;
    s.flip_x = r.flip_x != (d.scale.x < 0);
    s.flip_y = r.flip_y != (d.scale.y < 0);
    set_picture(s, info);
    out.push_back(std::move(s));
  }
}

void read_canvases(engine::World& world, DrawList& out, double screen_h) {
  auto& model = engine::render_model(world);
  for (const auto& group : engine::collect_canvases(world)) {
    const double scale = group.canvas ? group.canvas->scale_factor() : 1;
    for (const auto& w : group.widgets) {
      if (!w.graphic) continue;
      const Rect rect = from_model(w.screen, screen_h);
      if (const auto* img = dynamic_cast<const engine::Image*>(w.graphic)) {
        DrawSprite s;
        s.sprite = img->sprite;
        s.rect = rect;
        s.tint = color_of(img->color);
        s.fill = fill_of(img->fill_method);
        s.fill_amount = img->fill_amount();
        s.fill_origin = img->fill_origin;
        s.fill_clockwise = img->fill_clockwise;
        s.shape_only = true;
        set_picture(s, picture_of(model, img->sprite_set, img->sprite));
        out.push_back(std::move(s));
      } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(w.graphic)) {
        out.push_back(DrawSprite{.sprite = raw->texture, .rect = rect, .tint = color_of(raw->color)});
      } else if (const auto* label = dynamic_cast<const engine::Label*>(w.graphic)) {
        DrawLabel l;
        l.rect = rect;
        l.color = color_of(label->color);
        l.font_size = label->font_size * scale;
        l.font = label->font;
        l.language = language_of_font(label->font);
        read_alignment(label->alignment, l);
        const engine::SpriteSet* icons = label->sprite_set.empty() ? nullptr : model.sprite_set(label->sprite_set);
        for (const auto& run : label->runs()) {
          TextPiece p;
          p.color = run.colored ? Color{run.color.r, run.color.g, run.color.b, run.color.a * label->color.a} : l.color;
          if (run.kind == engine::RichRun::Kind::text) {
            p.text = run.text;
          } else {
            p.sprite = run.sprite_name;
            if (p.sprite.empty() && icons && run.sprite_index >= 0 &&
                static_cast<std::size_t>(run.sprite_index) < icons->sprites().size())
              p.sprite = icons->sprites()[run.sprite_index].name;
            if (p.sprite.empty()) continue;
          }
          l.pieces.push_back(std::move(p));
        }
        if (!l.pieces.empty()) out.push_back(std::move(l));
      }
    }
  }
}

}  // namespace

EngineBridge::EngineBridge(engine::World& world) : world_(world) {
  engine::render_model(world_).set_screen_size(kReferenceWidth, kReferenceHeight);
}

void EngineBridge::set_safe_insets(int top, int bottom) {
  auto& model = engine::render_model(world_);
  if (top <= 0 && bottom <= 0) {
    model.set_safe_area(std::nullopt);
    return;
  }
  const double h = model.screen_height(), w = model.screen_width();
  model.set_safe_area(engine::Rect{0, static_cast<double>(bottom), w, std::max(0.0, h - top - bottom)});
}

void EngineBridge::key(const std::string& name, bool down) {
  if (name.empty()) return;
  if (down) engine::input(world_).key_down(name);
  else engine::input(world_).key_up(name);
}

void EngineBridge::read(DrawList& out) const {
  const double screen_h = engine::render_model(world_).screen_height();
  // The camera clears the screen with its background colour.
  if (const engine::Camera* cam = engine::Camera::main_camera(world_))
    out.push_back(DrawSprite{.rect = {0, 0, kReferenceWidth, kReferenceHeight}, .tint = color_of(cam->background)});
  read_sprites(world_, out, screen_h);
  read_canvases(world_, out, screen_h);
}

void EngineBridge::pointer(PointerPhase phase, double x, double y) {
  const engine::Vec2 p{x, engine::render_model(world_).screen_height() - y};
  auto& in = engine::input(world_);
  switch (phase) {
    case PointerPhase::press: in.pointer_down(p); break;
    case PointerPhase::move: in.pointer_move(p); break;
    case PointerPhase::release: in.pointer_up(p); break;
  }
}

void EngineBridge::back_key() {
  engine::input(world_).key_down("Escape");
  engine::input(world_).key_up("Escape");
}

}  // namespace desktop
