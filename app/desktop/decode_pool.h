#pragma once
// Picture files decoded off the main thread on a few workers: each file is checked first
// (engine/ui/art_lookup.h) and decoded into the textures' own pixel format, so making its
// texture is a copy. Results come back in the order they finish. The workers decode with libpng
// into memory of their own and never call SDL: SDL's surfaces and the picture library share state
// with the main thread's drawing and screenshots that no lock of ours covers.
#include <SDL.h>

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
#include "engine/storage/png_reader.h"

namespace desktop {

// The file's pixels in ARGB8888 rows, at half size when `halve` (desktop/picture_halve.h); none,
// with the reason, when it is refused or does not decode. Makes no SDL object, so any thread may
// call it.
engine::DecodedPng decode_picture(const std::filesystem::path& file, bool halve = false);

// A texture of decoded pixels, on the renderer's thread; null when it cannot be made.
TexturePtr make_texture(SDL_Renderer* renderer, const engine::DecodedPng& picture);

class DecodePool {
 public:
  struct Decoded {
    std::string name;
    engine::DecodedPng picture;  // no pixels: refused or does not decode
  };
  // Two workers, or one on a two-core machine (the main thread keeps a core): more decode no
  // faster on a busy machine, and each holds its own memory.
  static int default_workers();
  // The workers wait while pictures decoded and not yet taken hold this many pixels (about 16 MB):
  // the preload makes textures a little every frame, and a decoder running far ahead of it would
  // hold every room's pictures twice. One picture larger than that still goes through alone.
  static constexpr long long kBacklogPixels = 4 << 20;

  explicit DecodePool(int workers = default_workers(), long long backlog_pixels = kBacklogPixels);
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

  const long long backlog_limit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::deque<std::pair<std::string, std::filesystem::path>> to_decode_;
  std::deque<Decoded> decoded_;
  std::vector<std::thread> workers_;
};

}  // namespace desktop
