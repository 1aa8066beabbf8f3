#pragma once
// Picture files decoded off the main thread on a few workers: each file is checked first
// (engine/ui/art_lookup.h) and decoded into the textures' own pixel format, so making its
// texture is a copy. Results come back in the order they finish. The picture library's loads
// are not safe side by side, so every decode holds the lock the window's own picture loads hold
// (SpriteTextures::decode_lock()): the workers keep the main thread free, not busy together.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/sdl_handles.h"

namespace desktop {

// The file's pixels in ARGB8888, at half size when `halve` (desktop/picture_halve.h); null when it
// is refused or does not decode. Holds `lock` while the picture library works.
SurfacePtr decode_picture(const std::filesystem::path& file, std::mutex& lock, bool halve = false);

class DecodePool {
 public:
  struct Decoded {
    std::string name;
    SurfacePtr surface;  // null: refused or does not decode
  };
  // One worker: decodes wait for one another on the shared lock, so more would only hold memory.
  static int default_workers() { return 1; }
  // The workers wait while pictures decoded and not yet taken hold this many pixels (about 16 MB):
  // the preload makes textures a little every frame, and a decoder running far ahead of it would
  // hold every room's pictures twice. One picture larger than that still goes through alone.
  static constexpr long long kBacklogPixels = 4 << 20;

  explicit DecodePool(std::mutex& decode_lock, int workers = default_workers(),
                      long long backlog_pixels = kBacklogPixels);
  ~DecodePool();
  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;

  void add(std::string name, std::filesystem::path file);
  // The pictures decoded since the last call.
  std::deque<Decoded> take();
  // Gives back pictures taken but not used yet: they come first from the next take().
  void put_back(std::deque<Decoded> rest);
  // The pictures decoded and not taken yet, and those not begun.
  std::size_t waiting() const;
  std::size_t queued() const;

 private:
  void work();
  long long backlog_pixels() const;  // under mutex_

  std::mutex& decode_lock_;
  const long long backlog_limit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::deque<std::pair<std::string, std::filesystem::path>> to_decode_;
  std::deque<Decoded> decoded_;
  std::vector<std::thread> workers_;
};

}  // namespace desktop
