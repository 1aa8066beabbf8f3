#pragma once
// Pictures that came over the web (avatars), kept in memory by key for the renderer. Only PNG and
// JPEG files whose header gives a size from 1 to 2048 pixels a side are taken; the pixels are
// decoded by the renderer (the headless driver never decodes them). Keys begin with "download/".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class World;

struct PictureInfo {
  enum class Format { png, jpeg };
  Format format = Format::png;
  int width = 0;
  int height = 0;
};

// The format and size a picture file's header gives, or none when it is not a PNG or JPEG file
// of a usable size.
std::optional<PictureInfo> read_picture_header(std::string_view bytes);

class PictureStore {
 public:
  static constexpr int kMaxSide = 2048;
  static constexpr const char* kPrefix = "download/";

  explicit PictureStore(World&) {}

  struct Entry {
    std::string bytes;
    PictureInfo info;
  };
  // Keeps the picture and gives its key, or none when its header is not usable.
  std::optional<std::string> add(std::string bytes);
  void release(const std::string& key) { pictures_.erase(key); }
  const Entry* find(std::string_view key) const;
  std::size_t size() const { return pictures_.size(); }

 private:
  std::map<std::string, Entry, std::less<>> pictures_;
  std::uint64_t next_ = 1;
};

PictureStore& picture_store(World& world);

}  // namespace engine
