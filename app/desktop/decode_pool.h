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

// The file's pixels in ARGB8888; null when it is refused or does not decode. Holds `lock` while
// the picture library works.
SurfacePtr decode_picture(const std::filesystem::path& file, std::mutex& lock);

class DecodePool {
 public:
  struct Decoded {
    std::string name;
    SurfacePtr surface;  // null: refused or does not decode
  };
  // One worker: decodes wait for one another on the shared lock, so more would only hold memory.
  static int default_workers() { return 1; }

  explicit DecodePool(std::mutex& decode_lock, int workers = default_workers());
  ~DecodePool();
  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;

  void add(std::string name, std::filesystem::path file);
  // The pictures decoded since the last call.
  std::deque<Decoded> take();
  // Gives back pictures taken but not used yet: they come first from the next take().
  void put_back(std::deque<Decoded> rest);

 private:
  void work();

  std::mutex& decode_lock_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::deque<std::pair<std::string, std::filesystem::path>> to_decode_;
  std::deque<Decoded> decoded_;
  std::vector<std::thread> workers_;
};

}  // namespace desktop
