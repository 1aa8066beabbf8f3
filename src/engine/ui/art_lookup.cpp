/*
 * Finds the PNG that supplies a sprite's pixels, or says why none can be used. find() first asks
 * png() for a file under the sprite's own name, then falls back to the image of its sheet entry.
 * png() resolves a name and keeps the verdict of check_png() in checked_, so a file changed on
 * disk later keeps its first verdict.
 */
#include "engine/ui/art_lookup.h"

#include <array>
#include <cstring>
#include <fstream>

#include "engine/storage/resources.h"
#include "engine/ui/render.h"

namespace engine {

namespace {

// PNG numbers store the highest byte first, so 00 00 01 00 gives 256 whatever the host's byte
// order.
std::uint32_t big_endian(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

}  // namespace

PngCheck check_png(const std::filesystem::path& file) {
  PngCheck out;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    out.problem = "unreadable";
    return out;
  }
  in.seekg(0, std::ios::end);
  const std::uint64_t size = static_cast<std::uint64_t>(in.tellg());
  in.seekg(0);
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Signature, then the first chunk's length, type and 13 data bytes. IHDR has to come first,
  // which puts the width at offset 16 and the height at 20.
  std::array<unsigned char, 8 + 8 + 13> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size()) || std::memcmp(head.data(), kSignature, 8) != 0 ||
      big_endian(head.data() + 8) != 13 || std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
    out.problem = "not a PNG picture";
    return out;
  }
  const std::uint32_t w = big_endian(head.data() + 16), h = big_endian(head.data() + 20);
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
      static_cast<std::int64_t>(w) * h > kMaxPicturePixels) {
    out.problem = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is over the limit of " +
                  std::to_string(kMaxPictureSide) + " a side";
    return out;
  }
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  // The chunks, each length, type, data and check, up to the closing IEND, all inside the file.
  std::uint64_t at = 8;
  bool pixels = false;
  for (;;) {
    unsigned char chunk[8];
    in.seekg(static_cast<std::streamoff>(at));
    // An empty chunk still takes 12 bytes: length, type and check.
    if (at + 12 > size || !in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
      out.problem = "cut off (no end chunk)";
      return out;
    }
    const std::uint64_t length = big_endian(chunk);
    // With 64-bit sums a huge length cannot wrap past the end. IHDR at 8 with length 13 puts the
    // next chunk at 33.
    if (length > 0x7fffffffu || at + 12 + length > size) {
      out.problem = "cut off inside a chunk";
      return out;
    }
    if (std::memcmp(chunk + 4, "IDAT", 4) == 0) pixels = pixels || length > 0;
    if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
    at += 12 + length;
  }
  if (!pixels) out.problem = "holds no pixels";
  return out;
}

// Null means no such file; a broken file still gives a result, with its problem set. Map entries
// do not move, so the pointer outlives later lookups.
const PngCheck* ArtLookup::png(std::string_view resource, std::filesystem::path* file) {
  const auto path = resources_.resolve(resource, ".png");
  if (!path) return nullptr;
  if (file) *file = *path;
  auto it = checked_.find(*path);
  if (it == checked_.end()) it = checked_.emplace(*path, check_png(*path)).first;
  return &it->second;
}

ArtPicture ArtLookup::find(std::string_view set, std::string_view sprite) {
  ArtPicture out;
  if (sprite.empty()) return out;
  if (const PngCheck* own = png(sprite, &out.file)) {
    out.status = own->ok() ? ArtPicture::Status::found : ArtPicture::Status::broken;
    out.problem = own->problem;
    out.image_width = own->width;
    out.image_height = own->height;
  }
  // The entry is looked up even when the sprite's own PNG was found. A broken own PNG is reported
  // as it is and does not fall back to the sheet.
  const SpriteSet* sheet = set.empty() ? nullptr : model_.sprite_set(set);
  out.entry = sheet ? sheet->find(sprite) : nullptr;
  if (out.status != ArtPicture::Status::missing || !out.entry || out.entry->image.empty()) return out;

  const SpriteInfo& e = *out.entry;
  out.from_sheet = true;
  // Broken until the last check passes, so the early returns only need to set the problem.
  out.status = ArtPicture::Status::broken;
  const std::string_view image = e.image;
  if (image.front() == '/' || image.find("..") != std::string_view::npos ||
      image.find('\\') != std::string_view::npos || image.find(':') != std::string_view::npos) {
    out.problem = "image \"" + e.image + "\" is outside the data folder";
    return out;
  }
  const PngCheck* check = png(image, &out.file);
  if (!check) {
    out.problem = "image \"" + e.image + "\" not found";
    return out;
  }
  out.image_width = check->width;
  out.image_height = check->height;
  if (!check->ok()) {
    out.problem = check->problem;
    return out;
  }
  const Rect& r = e.source;
  if (!(r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x_max() <= check->width &&
        r.y_max() <= check->height)) {
    out.problem =
        "rectangle outside its " + std::to_string(check->width) + "x" + std::to_string(check->height) + " image";
    return out;
  }
  out.status = ArtPicture::Status::found;
  return out;
}

}  // namespace engine
