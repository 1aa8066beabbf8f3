/*
 * Spreads the loading of the main scene's pictures and glyphs over many frames. A reader thread
 * collects picture names and font sizes from the design files; from then on each step() adds the
 * pictures of newly loaded sheets and of the built scene, looks names up, queues their files on
 * the decode pool, and fills textures from what the pool has finished. Glyphs are measured last,
 * with the time left. Only the designs are shared with the reader thread, behind the mutex; the
 * lists, counters and half-filled texture belong to the thread that calls step().
 */
#include "desktop/scene_preload.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "desktop/engine_bridge.h"
#include "engine/core/world.h"
#include "engine/storage/resources.h"
#include "engine/ui/picture_store.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/boot/assets_manager.h"
#include "game/text/json_text_data.h"

namespace desktop {

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// Seconds with no meaningful zero, for comparing with a deadline only; a steady clock does not
// jump when the system time is set.
double now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

// Walks the whole tree, so nested objects are found at any depth. A picture without a set is
// stored with an empty set name, and a value that is neither array nor object adds nothing.
void read_design(const json& j, DesignNames& out) {
  if (j.is_array()) {
    for (const auto& e : j) read_design(e, out);
    return;
  }
  if (!j.is_object()) return;
  if (auto it = j.find("sprite"); it != j.end() && it->is_string()) {
    const auto set = j.find("sprite_set");
    out.sprites.emplace_back(set != j.end() && set->is_string() ? set->get<std::string>() : std::string(),
                             it->get<std::string>());
  }
  if (auto it = j.find("font_size"); it != j.end() && it->is_number() && it->get<double>() > 0)
    out.font_sizes.insert(it->get<double>());
  for (const auto& [key, value] : j.items())
    if (value.is_structured()) read_design(value, out);
}

// The characters of every text of the active language, in runs of a few dozen. A character is
// kept as its UTF-8 bytes packed in a number (a table's texts hold some 100,000 of them).
std::vector<std::string> language_chunks(const nlohmann::json& texts) {
  std::unordered_set<std::uint32_t> chars;
  // An explicit stack of pointers into `texts` replaces recursion and copies no text; visiting
  // order does not matter, as the characters are sorted afterwards.
  std::vector<const json*> stack{&texts};
  while (!stack.empty()) {
    const json* j = stack.back();
    stack.pop_back();
    if (j->is_string()) {
      const std::string& s = j->get_ref<const std::string&>();
      for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length: 0xC3 >> 5 is 6, so two bytes, and C3 A9 is packed as
        // 0xC3A9. Control characters and a sequence cut off by the end of the string are skipped.
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (c >= 0x20 && i + len <= s.size()) {
          std::uint32_t packed = 0;
          for (std::size_t k = 0; k < len; ++k) packed = packed << 8 | static_cast<unsigned char>(s[i + k]);
          chars.insert(packed);
        }
        i += len;
      }
    } else if (j->is_structured()) {
      for (const auto& e : *j) stack.push_back(&e);
    }
  }
  std::vector<std::uint32_t> sorted(chars.begin(), chars.end());
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::string> chunks;
  for (std::uint32_t packed : sorted) {
    // The limit counts bytes and is tested before adding, so a run ends at 96 to 99 bytes, whole
    // characters only: 32 characters of three bytes each.
    if (chunks.empty() || chunks.back().size() >= 96) chunks.emplace_back();
    std::string bytes;
    // Unpacks from the last byte to the first, putting each in front: 0xC3A9 gives A9, then C3 A9.
    // No packed value is 0, as lead bytes start at 0x20.
    for (; packed; packed >>= 8) bytes.insert(bytes.begin(), static_cast<char>(packed & 0xFF));
    chunks.back() += bytes;
  }
  return chunks;
}

}  // namespace

std::string texture_of(engine::World& world, const std::string& set, const std::string& sprite) {
  if (sprite.empty() || sprite.rfind(engine::PictureStore::kPrefix, 0) == 0) return {};
  // A PNG of the sprite's own wins over the sheet, so the set is consulted only when there is
  // none.
  if (world.resources().resolve(sprite, ".png")) return sprite;
  if (set.empty()) return {};
  const engine::SpriteSet* s = engine::render_model(world).sprite_set(set);
  const engine::SpriteInfo* info = s ? s->find(sprite) : nullptr;
  return info && !info->image.empty() ? info->image : std::string();
}

DesignNames main_scene_design_names(const std::filesystem::path& data_dir) {
  DesignNames out;
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing; the result then holds
  // what was read so far, possibly nothing.
  for (auto it = std::filesystem::directory_iterator(data_dir / "designs" / "scenes", ec);
       !ec && it != std::filesystem::end(it); it.increment(ec)) {
    const auto& p = it->path();
    if (p.extension() != ".json" || !p.filename().string().starts_with("Main")) continue;
    std::ifstream in(p);
    // Parsing without exceptions yields a discarded value for malformed JSON, which read_design
    // passes over, so one bad file does not stop the others.
    read_design(json::parse(in, nullptr, false), out);
  }
  return out;
}

// The sprite sets of the asset preload the rooms and the HUD show (the story sheet holds the
// HUD's guides; the tutorial and report sheets belong to windows and are left out).
std::vector<const pawspa::AssetRef*> room_sheets(engine::World& world) {
  // The pointers lead into the manager itself, so loaded() shows the state at the time of the
  // call. Without a manager the list is empty.
  auto* a = pawspa::AssetsManager::instance(world);
  if (!a) return {};
  return {&a->spriteAtlas_Staff_Business,     &a->spriteAtlas_StaffFeeling, &a->spriteAtlas_Staff_Massage,
          &a->spriteAtlas_Staff_Massage_Rest, &a->spriteAtlas_Staff_Hair,   &a->spriteAtlas_Staff_Hair_Rest,
          &a->spriteAtlas_Objects_Massage,    &a->spriteAtlas_Objects_Hair, &a->spriteAtlas_Objects_Restroom,
          &a->spriteAtlas_MassageSkill,       &a->spriteAtlas_Story};
}

void add_sheet_pictures(engine::World& world, const std::string& path,
                        std::vector<std::pair<std::string, std::string>>& out) {
  if (const engine::SpriteSet* s = engine::render_model(world).sprite_set(path))
    for (const auto& pic : s->sprites()) out.emplace_back(path, pic.name);
}

std::vector<std::pair<std::string, std::string>> main_scene_pictures(engine::World& world) {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto* r : world.find_components<engine::SpriteRenderer>(true)) out.emplace_back(r->sprite_set, r->sprite);
  for (auto* i : world.find_components<engine::Image>(true))
    if (!i->object().path().starts_with("UI-Popup")) out.emplace_back(i->sprite_set, i->sprite);
  return out;
}

std::vector<std::string> main_scene_textures(engine::World& world, const DesignNames& designs) {
  std::vector<std::pair<std::string, std::string>> pictures = designs.sprites;
  for (const pawspa::AssetRef* ref : room_sheets(world))
    if (ref->loaded()) add_sheet_pictures(world, ref->path, pictures);
  // Many sprites share one sheet image; the set keeps each texture name once, in sorted order.
  std::set<std::string> names;
  for (const auto& [set, sprite] : pictures)
    if (auto t = texture_of(world, set, sprite); !t.empty()) names.insert(t);
  return {names.begin(), names.end()};
}

// The reader starts while the members are being initialised, so reader_ must stay the last one
// declared: the mutex and designs it uses then exist already. Files are read before the lock is
// taken, so step() waits at most for a move.
ScenePreload::ScenePreload(SpriteTextures& sprites, FontBook& fonts, const engine::Resources& resources)
    : sprites_(sprites), fonts_(fonts), resources_(resources), reader_([this] {
        DesignNames designs = main_scene_design_names(resources_.data_dir());
        std::lock_guard lock(mutex_);
        designs_ = std::move(designs);
        designs_read_ = true;
      }) {}

// The thread uses this object's members, and a std::thread destroyed while joinable ends the
// program.
ScenePreload::~ScenePreload() { reader_.join(); }

void ScenePreload::step(engine::World& world, double font_scale, double budget) {
  const double until = now() + budget;
  std::deque<Decoded> ready = pool_.take();
  bool listed = false;
  {
    // Once the flag is seen set under the lock, the reader writes designs_ no more, so the code
    // below reads it without locking.
    std::lock_guard lock(mutex_);
    listed = designs_read_;
  }
  if (listed) {
    // New sheets come in as the asset preload goes on; each picture is looked up once, a few a
    // frame (the first look-up of a file name asks the file system).
    if (!designs_listed_) {
      designs_listed_ = true;
      pictures_.insert(pictures_.end(), designs_.sprites.begin(), designs_.sprites.end());
    }
    for (const pawspa::AssetRef* ref : room_sheets(world)) {
      // loaded() is tested first: a sheet still loading is not marked as listed and gets another
      // chance next frame.
      if (!ref->loaded() || !sheets_listed_.insert(ref->path).second) continue;
      std::vector<std::pair<std::string, std::string>> more;
      add_sheet_pictures(world, ref->path, more);
      pictures_.insert(pictures_.end(), more.begin(), more.end());
    }
    // The pictures the scene's objects were given in code (a guide's icon) once it is built.
    if (!world_listed_ && world.scenes().active_scene() == "Main") {
      world_listed_ = true;
      const auto named = main_scene_pictures(world);
      pictures_.insert(pictures_.end(), named.begin(), named.end());
    }
    std::vector<std::pair<std::string, std::filesystem::path>> jobs;
    for (; next_picture_ < pictures_.size() && now() < until; ++next_picture_) {
      const auto& [set, sprite] = pictures_[next_picture_];
      const std::string name = texture_of(world, set, sprite);
      // The order matters: asked_ lets each texture name through once, however many sprites share
      // it, and only then is pin() tried; a name it accepts needs no decoding.
      if (name.empty() || !asked_.insert(name).second || sprites_.pin(name)) continue;
      if (auto file = resources_.resolve(name, ".png")) jobs.emplace_back(name, *file);
    }
    for (auto& [name, file] : jobs) pool_.add(std::move(name), std::move(file));
    // Only files really handed to the pool count here. Each must later raise finished_ exactly
    // once, whether it succeeds or fails, or busy() would never turn false.
    queued_ += jobs.size();
  }
  // Decoded pictures become textures while the frame's time lasts; the rest wait for the next.
  while (fill(until) && !ready.empty() && now() < until) {
    filling_ = std::move(ready.front());
    ready.pop_front();
    if (!filling_.picture.ok()) ++finished_;  // a file that does not decode: drawn when shown, as ever
  }
  if (!ready.empty()) pool_.put_back(std::move(ready));
  if (listed) warm_glyphs(world, font_scale, until);
}

bool ScenePreload::fill(double until) {
  const engine::DecodedPng& p = filling_.picture;
  if (!p.ok()) return true;
  // No texture yet means a new picture; otherwise filling goes on at next_row_, where an earlier
  // frame stopped.
  if (!texture_) {
    texture_.reset(
        SDL_CreateTexture(sprites_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height));
    next_row_ = 0;
    if (!texture_) {
      filling_ = {};
      ++finished_;
      return true;
    }
  }
  // Time is checked between bands, so a call overruns by one band at most. A picture of 300 rows
  // goes up as 128, 128 and 44.
  constexpr int kBandRows = 128;
  while (next_row_ < p.height && now() < until) {
    const SDL_Rect band{0, next_row_, p.width, std::min(kBandRows, p.height - next_row_)};
    SDL_UpdateTexture(texture_.get(), &band, p.pixels.data() + static_cast<std::size_t>(next_row_) * p.pitch(),
                      p.pitch());
    next_row_ += band.h;
  }
  if (next_row_ < p.height) return false;
  sprites_.keep(filling_.name, std::move(texture_));
  ++made_;
  ++finished_;
  // Comes last, since `p` and the name passed to keep() both live in filling_.
  filling_ = {};
  return true;
}

void ScenePreload::warm_glyphs(engine::World& world, double font_scale, double until) {
  auto* texts = pawspa::Json_TextData::instance(world);
  const pawspa::FontAsset* font = texts ? texts->CurrentFont() : nullptr;
  if (!font) return;
  if (font->resource != warm_font_ || warm_sizes_.empty()) {
    // A new language (or the first): its characters at every size the designs use.
    warm_font_ = font->resource;
    warm_chunks_ = language_chunks(texts->readJson);
    warm_sizes_.clear();
    std::set<int> px;
    // Sizes that round to the same pixels share a face: at scale 0.4, sizes 24 and 25 both give
    // 10. Size 6 gives 2, raised to 4.
    for (double size : designs_.font_sizes) px.insert(std::max(4, static_cast<int>(std::lround(size * font_scale))));
    warm_sizes_.assign(px.begin(), px.end());
    warm_next_ = 0;
    warmed_sizes_ = 0;
  }
  const std::string language = language_of_font(warm_font_);
  // At least 1, so the divisions below are defined and a language without characters still has its
  // faces opened.
  const std::size_t per_size = std::max<std::size_t>(1, warm_chunks_.size());
  while (warm_next_ < warm_sizes_.size() * per_size && now() < until) {
    // One counter covers sizes and runs, so work can resume anywhere: with 3 runs per size, step 7
    // is run 1 of size 2, both counted from 0.
    const int px = warm_sizes_[warm_next_ / per_size];
    FontChain chain = fonts_.chain(warm_font_, language, px);
    if (TTF_Font* f = chain.front(); f && !warm_chunks_.empty()) {
      int w = 0, h = 0;
      // The measured size is not used; measuring makes SDL_ttf load the glyphs into the font's
      // cache.
      TTF_SizeUTF8(f, warm_chunks_[warm_next_ % per_size].c_str(), &w, &h);
    }
    ++warm_next_;
    if (warm_next_ % per_size == 0) ++warmed_sizes_;
  }
}

}  // namespace desktop
