/*
 * Carries a frame out of the engine world into a draw list, and carries pointer, wheel and key
 * input back into it. The engine model puts its origin at the lower left with y up, while the draw
 * list and the incoming pointer have y down, so both directions flip y against the model's current
 * screen height; GUI labels already count from the top. Painting order is the order of appending,
 * which read fixes. The screen height and the safe insets belong together: a new height has the
 * stored insets applied again.
 */
#include "desktop/engine_bridge.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "engine/ui/animator.h"
#include "engine/ui/art_lookup.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/gui_overlay.h"
#include "engine/ui/ui.h"
#include "engine/core/world.h"

namespace desktop {

// Lowercases the name, cuts it into words and looks for a language key among them; "Font_JP" gives
// "ja", and a name without a key gives "en".
std::string language_of_font(const std::string& font) {
  std::string f;
  // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
  for (char c : font) f.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  struct Key {
    const char* word;
    const char* lang;
  };
  // Order decides when several keys match, since the search below finishes one key over all words
  // before the next. "TraditionalChinese" holds both "traditional" and "chinese" and becomes
  // zh-Hant because "traditional" stands earlier.
  static const Key kKeys[] = {{"kr", "ko"},      {"korean", "ko"},  {"jp", "ja"},      {"japan", "ja"},
                              {"tw", "zh-Hant"}, {"tc", "zh-Hant"}, {"traditional", "zh-Hant"},
                              {"cn", "zh-Hans"}, {"sc", "zh-Hans"}, {"chinese", "zh-Hans"},
                              {"th", "th"},      {"ar", "ar"}};
  // Words of the name: "Font_KR_Bold" -> "font", "kr", "bold".
  std::vector<std::string> words(1);
  // A new word is opened only after a non-empty one, so "a__b" gives two words; a separator at the
  // end leaves one empty word, which matches no key.
  for (char c : f) {
    if (std::isalnum(static_cast<unsigned char>(c))) words.back().push_back(c);
    else if (!words.back().empty()) words.emplace_back();
  }
  // Keys of up to three letters must equal a whole word, or "th" would be found in "smooth";
  // longer ones may sit inside a word, as "korean" does in "notokorean".
  for (const auto& k : kKeys)
    for (const auto& w : words)
      if (w == k.word || (std::string_view(k.word).size() > 3 && w.find(k.word) != std::string::npos)) return k.lang;
  return "en";
}

// Each axis is searched separately and without regard to case: "UpperLeft" gives left and top,
// "MiddleCenter" matches none of the searched words and falls through to center and middle, as
// does an empty string.
void read_alignment(const std::string& a, DrawLabel& l) {
  std::string s;
  for (char c : a) s.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  l.h_align = s.find("left") != std::string::npos ? HAlign::left : s.find("right") != std::string::npos ? HAlign::right : HAlign::center;
  l.v_align = (s.find("upper") != std::string::npos || s.find("top") != std::string::npos)      ? VAlign::top
              : (s.find("lower") != std::string::npos || s.find("bottom") != std::string::npos) ? VAlign::bottom
                                                                                                : VAlign::middle;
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


// Null means that there is no picture to look up or none was found; callers test for it and keep
// their default size and look.
const engine::SpriteInfo* picture_of(engine::RenderModel& model, const std::string& set, const std::string& sprite) {
  if (set.empty() || sprite.empty()) return nullptr;
  const engine::SpriteSet* s = model.sprite_set(set);
  return s ? s->find(sprite) : nullptr;
}

// Leaves the sprite untouched when there is no image file, so a caller that changes the sprite's
// name has to deal with an earlier image itself.
void set_picture(DrawSprite& s, const engine::SpriteInfo* info) {
  if (!info || info->image.empty()) return;
  s.image = info->image;
  s.image_source = {info->source.x, info->source.y, info->source.width, info->source.height};
}

// What an animator shows now: its state's frame, else a frame of a sheet named after its clip
// (a sprite set whose pictures are the frames in order), else the sprite's own look, played.
void animate(engine::RenderModel& model, const engine::Animator& anim, const std::string& set, DrawSprite& s) {
  const engine::AnimationState* st = anim.current();
  if (!st) return;
  // A clip without a positive length counts as one second, which keeps the division below defined.
  const double length = st->length > 0 ? st->length : 1;
  // A time past the clip's end is held at 1: with a length of 2, a state time of 3 gives 1, not
  // 0.5.
  const double phase = std::clamp(anim.state_time() / length, 0.0, 1.0);
  if (const std::string frame = anim.current_frame(); !frame.empty()) {
    s.sprite = frame;
    // Without this the base sprite's image would stay in place for a frame that has no image of
    // its own.
    s.image.clear();
    set_picture(s, picture_of(model, set, frame));
    return;
  }
  if (const engine::SpriteSet* sheet = model.sprite_set(st->clip_name()); sheet && sheet->size() > 0) {
    const std::size_t n = sheet->size();
    // The phase picks one of n equal slices: with 4 pictures, 0.5 gives index 2. At phase 1 the
    // product is 4, one past the end, so it is capped to 3.
    const auto& pic = sheet->sprites()[std::min(n - 1, static_cast<std::size_t>(phase * static_cast<double>(n)))];
    s.sprite = pic.name;
    set_picture(s, &pic);
    return;
  }
  s.clip_phase = phase;
}

void read_sprites(engine::World& world, DrawList& out, double screen_h) {
  engine::Camera* cam = engine::Camera::main_camera(world);
  if (!cam) return;
  auto& model = engine::render_model(world);
  // World units per screen pixel: sizes are divided by it below, so zero or less would give no
  // usable rectangle.
  const double upp = cam->units_per_pixel();
  if (upp <= 0) return;
  for (const auto& d : engine::collect_sprites(world)) {
    const engine::SpriteRenderer& r = *d.renderer;
    // The picture's size in world units: from its sprite set, else one unit square.
    double w = 1, h = 1;
    const engine::SpriteInfo* info = picture_of(model, r.sprite_set, r.sprite);
    if (info && info->pixels_per_unit > 0 && info->width > 0 && info->height > 0) {
      // A picture 200 pixels wide at 100 pixels per unit is 2 world units wide; at 0.01 units per
      // screen pixel it covers 200 pixels of the screen.
      w = info->width / info->pixels_per_unit;
      h = info->height / info->pixels_per_unit;
    }
    // The size must stay positive, so a negative scale counts here by its magnitude and mirrors
    // the picture through the flip flags below.
    w *= std::abs(d.scale.x);
    h *= std::abs(d.scale.y);
    const engine::Vec2 c = cam->world_to_screen({d.position.x, d.position.y});
    const engine::Rect px{c.x - w / upp / 2, c.y - h / upp / 2, w / upp, h / upp};
    DrawSprite s;
    s.sprite = r.sprite;
    // The flip turns a lower edge into an upper one: on a screen 1280 high, y 100 with height 50
    // becomes y 1130.
    s.rect = from_model(px, screen_h);
    s.tint = color_of(r.color);
    // Turning the y axis over reverses the sense of rotation, hence the minus sign.
    s.rotation = -d.rotation_z;
    // The inequality acts as exclusive or: a flipped sprite with a negative scale is mirrored
    // twice and so shows unflipped.
    s.flip_x = r.flip_x != (d.scale.x < 0);
    s.flip_y = r.flip_y != (d.scale.y < 0);
    s.keep_aspect = true;
    set_picture(s, info);
    // Comes after set_picture because the animation replaces the base picture; the rectangle keeps
    // the size worked out from the base sprite.
    if (const auto* anim = r.object().get_component<engine::Animator>(); anim && anim->is_active_and_enabled())
      animate(model, *anim, r.sprite_set, s);
    out.push_back(std::move(s));
  }
}

// A world point through the camera, on the reference screen (y down).
struct ScreenPoint {
  double x, y, px_per_unit;
};
std::optional<ScreenPoint> on_screen(const engine::Camera& cam, engine::Vec3 p, double screen_h) {
  const double upp = cam.units_per_pixel();
  if (upp <= 0) return std::nullopt;
  const engine::Vec2 c = cam.world_to_screen({p.x, p.y});
  return ScreenPoint{c.x, screen_h - c.y, 1 / upp};
}

// A number in 0..1 that only depends on k (a particle's fixed direction and spread).
double scatter(int k, int salt) {
  // Unsigned arithmetic wraps by definition, so the mixing is repeatable. The salt gives one
  // particle separate values for direction and reach, and both stay the same from frame to frame,
  // so it flies straight.
  std::uint32_t h = static_cast<std::uint32_t>(k) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  // Keeps the low 24 bits and divides by 2 to the 24th, so the result can be 0 but stays below 1.
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// Each emitter's particles at the world's time: particle k is born every lifetime, a k-th of a
// lifetime after the one before it, flies out in its own direction and fades as it ages.
void read_particles(engine::World& world, DrawList& out, double screen_h) {
  const engine::Camera* cam = engine::Camera::main_camera(world);
  if (!cam) return;
  // Particles have no stored state: everything below follows from this time and the index k, so
  // the same time gives the same picture for unchanged emitters and camera.
  const double t = world.clock().time();
  for (auto* e : world.find_components<engine::ParticleEmitter>()) {
    // Lifetime and particle count are both divisors below, so zero must not get past here.
    if (!e->is_emitting() || e->max_particles <= 0 || e->lifetime <= 0) continue;
    const auto at = on_screen(*cam, e->object().position(), screen_h);
    if (!at) continue;
    const int n = std::min(e->max_particles, 1000);
    for (int k = 0; k < n; ++k) {
      // With a lifetime of 2, 4 particles and time 1, particle 1 is at 0.5 + 0.25 = 0.75, and
      // particle 3 reaches 1.25 and wraps to 0.25, newly born again.
      const double phase = std::fmod(t / e->lifetime + static_cast<double>(k) / n, 1.0);
      const double angle = scatter(k, 1) * 2 * std::numbers::pi;
      // Age times speed, scaled by 0.6 to 1.0 so that particles of one age do not form a ring,
      // then turned from world units into pixels.
      const double dist = e->speed * phase * e->lifetime * (0.6 + 0.4 * scatter(k, 2)) * at->px_per_unit;
      // Shrinks to half the size at the end of its life but stays at least one pixel wide.
      const double side = std::max(1.0, e->size * at->px_per_unit * (1 - 0.5 * phase));
      // The sine is subtracted because y grows downwards here.
      const double x = at->x + std::cos(angle) * dist, y = at->y - std::sin(angle) * dist;
      out.push_back(DrawSprite{.rect = {x - side / 2, y - side / 2, side, side},
                               .tint = {e->color.r, e->color.g, e->color.b, e->color.a * (1 - phase)}});
    }
  }
}

void read_lights(engine::World& world, DrawList& out, double screen_h) {
  const engine::Camera* cam = engine::Camera::main_camera(world);
  if (!cam) return;
  for (auto* l : world.find_components<engine::Light2D>()) {
    if (!l->is_active_and_enabled() || l->intensity <= 0 || l->outer_radius <= 0) continue;
    const auto at = on_screen(*cam, l->object().position(), screen_h);
    if (!at) continue;
    const double r = l->outer_radius * at->px_per_unit;
    // Intensity goes into the tint's alpha, where it acts as a factor of at most 1; brighter
    // lights look the same as intensity 1.
    const double k = std::min(l->intensity, 1.0);
    out.push_back(DrawSprite{.rect = {at->x - r, at->y - r, 2 * r, 2 * r},
                             .tint = {l->color.r, l->color.g, l->color.b, l->color.a * k},
                             .blend = Blend::light});
  }
}

// The input field being edited, if any.
const engine::InputField* editing_field(engine::World& world) {
  // The first field found in editing state wins; the others are not looked at.
  for (const auto* f : world.find_components<engine::InputField>())
    if (f->editing()) return f;
  return nullptr;
}

void read_canvases(engine::World& world, DrawList& out, double screen_h, const std::string& composition) {
  auto& model = engine::render_model(world);
  const engine::InputField* editing = editing_field(world);
  // The full screen in model coordinates, against which each widget's clip is compared before any
  // flip.
  const engine::Rect whole{0, 0, static_cast<double>(model.screen_width()), static_cast<double>(model.screen_height())};
  for (const auto& group : engine::collect_canvases(world)) {
    const double scale = group.canvas ? group.canvas->scale_factor() : 1;
    for (const auto& w : group.widgets) {
      if (!w.graphic) continue;
      const Rect rect = from_model(w.screen, screen_h);
      // A clip that covers the whole screen is passed on as no clip. On 720 x 1280, one at y 100
      // with height 1000 is a real mask and becomes y 180 after the flip.
      const bool masked = w.clip.x > whole.x || w.clip.y > whole.y || w.clip.x_max() < whole.x_max() ||
                          w.clip.y_max() < whole.y_max();
      const std::optional<Rect> clip = masked ? std::optional<Rect>(from_model(w.clip, screen_h)) : std::nullopt;
      // The graphic's dynamic type picks the branch; a kind other than these three adds nothing to
      // the list.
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
        s.clip = clip;
        const engine::SpriteInfo* info = picture_of(model, img->sprite_set, img->sprite);
        set_picture(s, info);
        // A skin picture (panel, button, bar) keeps its corners, from its own entry or the
        // sliced pictures' set, its pixels a canvas unit each; a bar's fill is cut, not sliced.
        // Any other picture keeps its proportions.
        const engine::SpriteInfo* cut =
            info && info->sliced() ? info : picture_of(model, std::string(engine::kSlicedPictures), img->sprite);
        if (cut && cut->sliced() && s.fill == FillMethod::none) {
          s.slice = cut->border;
          s.slice_scale = scale;
        }
        // Tests the picture and not the slicing done above, so a partly filled bar with a sliced
        // picture still stretches to its box.
        s.keep_aspect = img->preserve_aspect || !(cut && cut->sliced());
        out.push_back(std::move(s));
      } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(w.graphic)) {
        out.push_back(DrawSprite{.sprite = raw->texture, .rect = rect, .tint = color_of(raw->color), .clip = clip});
      } else if (const auto* label = dynamic_cast<const engine::Label*>(w.graphic)) {
        DrawLabel l;
        l.rect = rect;
        l.color = color_of(label->color);
        // Canvas units become screen units first, and the best fit below works on the result: size
        // 40 at scale 1.5 is 60, and a preferred width of 300 becomes 450, so a box 300 wide
        // brings the size down to 40.
        l.font_size = label->font_size * scale;
        // Best fit: smaller, never larger, where the text would not fit its box's width.
        if (label->best_fit && label->preferred_width() * scale > rect.w && rect.w > 0)
          l.font_size *= rect.w / (label->preferred_width() * scale);
        l.font = label->font;
        l.language = language_of_font(label->font);
        l.clip = clip;
        // Compared by address, so just the label that belongs to the edited field gets the caret
        // and the unfinished text.
        if (editing && editing->text_label == label) {
          l.caret = true;
          l.composition = composition;
        }
        read_alignment(label->alignment, l);
        const engine::SpriteSet* icons = label->sprite_set.empty() ? nullptr : model.sprite_set(label->sprite_set);
        for (const auto& run : label->runs()) {
          TextPiece p;
          // A run's own colour is still multiplied by the label's alpha, so that coloured words
          // fade together with the rest.
          p.color = run.colored ? Color{run.color.r, run.color.g, run.color.b, run.color.a * label->color.a} : l.color;
          if (run.kind == engine::RichRun::Kind::text) {
            p.text = run.text;
          } else {
            p.sprite = run.sprite_name;
            // An icon given by number takes its name from the label's sprite set; a number outside
            // the set leaves the name empty and the run is dropped below.
            if (p.sprite.empty() && icons && run.sprite_index >= 0 &&
                static_cast<std::size_t>(run.sprite_index) < icons->sprites().size())
              p.sprite = icons->sprites()[run.sprite_index].name;
            if (p.sprite.empty()) continue;
          }
          l.pieces.push_back(std::move(p));
        }
        // An empty label is skipped unless it is being edited, because the caret has to show in an
        // empty field too.
        if (!l.pieces.empty() || l.caret) out.push_back(std::move(l));
      }
    }
  }
}

// The immediate-mode labels of the last GUI pass, above everything (rectangles from the top left).
void read_gui_labels(engine::World& world, DrawList& out) {
  // These rectangles are copied without a flip, and rich is turned off below so that tags in the
  // text appear as written.
  for (const auto& g : engine::gui_overlay(world).labels()) {
    DrawLabel l;
    l.text = g.text;
    l.rect = {g.rect.x, g.rect.y, g.rect.width, g.rect.height};
    l.color = color_of(g.style.color);
    l.font_size = g.style.font_size;
    l.h_align = HAlign::left;
    l.v_align = VAlign::top;
    l.wrap = false;
    l.rich = false;
    out.push_back(std::move(l));
  }
}

}  // namespace

// The world is used by every later call, so it has to outlive the bridge.
EngineBridge::EngineBridge(engine::World& world) : world_(world) {
  engine::render_model(world_).set_screen_size(kReferenceWidth, kReferenceHeight);
}

void EngineBridge::set_screen_height(int height) {
  auto& model = engine::render_model(world_);
  // An unchanged height returns early; otherwise the safe area has to be rebuilt, because its
  // rectangle was computed from the old height.
  if (model.screen_height() == height) return;
  model.set_screen_size(kReferenceWidth, height);
  set_safe_insets(safe_top_, safe_bottom_);
}

// The insets are kept for set_screen_height to apply again. On 720 x 1280, top 44 and bottom 34
// give a safe area at y 34 with height 1202, measured from the lower edge; with neither above zero
// the area is cleared instead.
void EngineBridge::set_safe_insets(int top, int bottom) {
  safe_top_ = top;
  safe_bottom_ = bottom;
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

// Appends without clearing, so the caller passes an empty list for a new frame. Without a main
// camera the background, sprites, particles and lights are missing, but canvases and GUI labels
// are still read.
void EngineBridge::read(DrawList& out) const {
  const double screen_h = engine::render_model(world_).screen_height();
  // The camera clears the screen with its background colour.
  if (const engine::Camera* cam = engine::Camera::main_camera(world_))
    out.push_back(DrawSprite{.rect = {0, 0, kReferenceWidth, screen_h}, .tint = color_of(cam->background)});
  // Later entries cover earlier ones: lights follow sprites and particles so that they tint them,
  // and canvases come after the lights so that the interface is not tinted.
  read_sprites(world_, out, screen_h);
  read_particles(world_, out, screen_h);
  read_lights(world_, out, screen_h);
  read_canvases(world_, out, screen_h, composition_);
  read_gui_labels(world_, out);
}

// The qualified name reaches the helper above, which this member would otherwise hide. The result
// is null while no field is being edited.
engine::InputField* EngineBridge::editing_field() const { return const_cast<engine::InputField*>(desktop::editing_field(world_)); }

void EngineBridge::wheel(double x, double y, double notches_x, double notches_y) {
  engine::input(world_).wheel({x, engine::render_model(world_).screen_height() - y}, {notches_x, notches_y});
}

void EngineBridge::pointer(PointerPhase phase, double x, double y) {
  // Uses the model's height at the time of the call: y 200 from the top is 1080 on a screen 1280
  // high but 1360 on one 1560 high, so the height has to be set before input is passed on.
  const engine::Vec2 p{x, engine::render_model(world_).screen_height() - y};
  auto& in = engine::input(world_);
  switch (phase) {
    case PointerPhase::press: in.pointer_down(p); break;
    case PointerPhase::move: in.pointer_move(p); break;
    case PointerPhase::release: in.pointer_up(p); break;
  }
}

// Sends press and release together, so Escape is not left held down.
void EngineBridge::back_key() {
  engine::input(world_).key_down("Escape");
  engine::input(world_).key_up("Escape");
}

}  // namespace desktop
