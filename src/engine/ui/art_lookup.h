#pragma once
// Where a picture's pixels come from, the one answer the window, the art list and the dump share.
// A sprite shows, in this order: a PNG at its own name (data/<name>.png, or under data/Art/), its
// entry in its sprite set (a rectangle of the entry's image), else nothing (the drawn look).
// Files anyone can drop in are checked before they are read: a PNG's header first (a picture
// larger than kMaxPictureSide a side or kMaxPicturePixels in all is refused unread), then its
// chunks walked to the end, so a cut-off file is found without decoding it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

class RenderModel;
class Resources;
struct SpriteInfo;

inline constexpr int kMaxPictureSide = 4096;
// The sprite set naming the UI skin's pictures (their own PNGs) with the corners kept when
// they are stretched.
inline constexpr std::string_view kSlicedPictures = "UI/Sliced";
inline constexpr std::int64_t kMaxPicturePixels = 16 * 1024 * 1024;

// What a PNG file's header and chunk list say; `problem` is empty for a picture that may be read.
struct PngCheck {
  int width = 0, height = 0;
  std::string problem;
  bool ok() const { return problem.empty(); }
};
PngCheck check_png(const std::filesystem::path& file);

struct ArtPicture {
  enum class Status { found, missing, broken };
  Status status = Status::missing;
  std::filesystem::path file;         // the PNG read (found and broken)
  const SpriteInfo* entry = nullptr;  // the sheet entry, when the picture comes from one
  bool from_sheet = false;            // the pixels are `entry->source` of the entry's image
  int image_width = 0, image_height = 0;
  std::string problem;  // why a broken picture does not show
};

class ArtLookup {
 public:
  ArtLookup(const Resources& resources, RenderModel& model) : resources_(resources), model_(model) {}
  // The picture for a sprite of a set (the set may be empty).
  ArtPicture find(std::string_view set, std::string_view sprite);
  // A PNG by resource path (no extension), checked once.
  const PngCheck* png(std::string_view resource, std::filesystem::path* file = nullptr);

 private:
  const Resources& resources_;
  RenderModel& model_;
  std::map<std::filesystem::path, PngCheck> checked_;
};

}  // namespace engine
