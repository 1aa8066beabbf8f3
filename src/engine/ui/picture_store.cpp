/*
 * Reads format and size from the first bytes of a PNG or JPEG file and keeps the still encoded
 * file under a generated key. add checks the header before storing, so each entry has sides from 1
 * to kMaxSide. The pixel data is not examined, so a file damaged after its header is still taken.
 */
#include "engine/ui/picture_store.h"

#include "engine/core/service.h"

namespace engine {

namespace {

// Without the unsigned char cast, a signed char of 0xFF would widen to a huge value and fail the
// marker comparisons.
unsigned byte_at(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

std::optional<PictureInfo> sized(PictureInfo::Format f, long w, long h) {
  if (w < 1 || h < 1 || w > PictureStore::kMaxSide || h > PictureStore::kMaxSide) return std::nullopt;
  return PictureInfo{f, static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PictureInfo> png_header(std::string_view b) {
  static constexpr unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 8 signature bytes plus the 25 bytes of a complete IHDR chunk, so the fixed offsets below stay
  // in bounds.
  if (b.size() < 33) return std::nullopt;
  for (std::size_t i = 0; i < 8; ++i)
    if (byte_at(b, i) != kSig[i]) return std::nullopt;
  if (b.substr(12, 4) != "IHDR") return std::nullopt;
  auto be32 = [&](std::size_t i) {
    return (static_cast<unsigned long>(byte_at(b, i)) << 24) | (byte_at(b, i + 1) << 16) | (byte_at(b, i + 2) << 8) |
           byte_at(b, i + 3);
  };
  const unsigned long w = be32(16), h = be32(20);
  // Tested before the cast, because long may have 32 bits and a larger value would turn negative.
  if (w > 0x7fffffffUL || h > 0x7fffffffUL) return std::nullopt;
  return sized(PictureInfo::Format::png, static_cast<long>(w), static_cast<long>(h));
}

std::optional<PictureInfo> jpeg_header(std::string_view b) {
  if (b.size() < 4 || byte_at(b, 0) != 0xFF || byte_at(b, 1) != 0xD8) return std::nullopt;
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (byte_at(b, i) != 0xFF) return std::nullopt;
    const unsigned marker = byte_at(b, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame before the image data
    const std::size_t len = (byte_at(b, i + 2) << 8) | byte_at(b, i + 3);
    // The length includes its own two bytes but not the marker, so the next marker is at i + 2 +
    // len: a segment at 2 with length 16 leads to 20.
    if (len < 2 || i + 2 + len > b.size()) return std::nullopt;
    // C4, C8 and CC lie in the range of the frame markers but do not start a frame.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (len < 7) return std::nullopt;
      const long h = (byte_at(b, i + 5) << 8) | byte_at(b, i + 6);
      const long w = (byte_at(b, i + 7) << 8) | byte_at(b, i + 8);
      return sized(PictureInfo::Format::jpeg, w, h);
    }
    i += 2 + len;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureInfo> read_picture_header(std::string_view bytes) {
  if (auto p = png_header(bytes)) return p;
  return jpeg_header(bytes);
}

std::optional<std::string> PictureStore::add(std::string bytes) {
  const auto info = read_picture_header(bytes);
  if (!info) return std::nullopt;
  // The counter only rises, so a released key is not given out again.
  std::string key = std::string(kPrefix) + std::to_string(next_++);
  pictures_.emplace(key, Entry{std::move(bytes), *info});
  return key;
}

const PictureStore::Entry* PictureStore::find(std::string_view key) const {
  auto it = pictures_.find(key);
  return it == pictures_.end() ? nullptr : &it->second;
}

PictureStore& picture_store(World& world) { return ensure_service<PictureStore>(world); }

}  // namespace engine
