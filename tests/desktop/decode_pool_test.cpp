// The decode pool: every file handed to it comes back once, by name, decoded in the textures'
// pixel format, or with no pixels when it is cut off or its header claims too large a picture
// (never read); pictures given back come first next time; the worker waits while the pictures not
// taken hold its backlog of pixels. The workers never call SDL, nor does a read at half size: its
// surfaces and the picture library share state with the main thread's drawing (a worker's load
// raced with the window's screenshot).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "desktop/decode_pool.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(DecodePool, EveryFileComesBackOnceDecodedOrWithoutPixelsWhenBroken) {
  const fs::path dir = fs::temp_directory_path() / ("pawspa-decode-pool-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_TRUE(picture);
  SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 10, 20, 30, 255));
  ASSERT_EQ(IMG_SavePNG(picture.get(), (dir / "good.png").c_str()), 0) << IMG_GetError();
  std::ifstream in(dir / "good.png", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  std::string huge = bytes;  // IHDR's width and height: 10000 x 10000
  for (int i = 0; i < 4; ++i) huge[16 + i] = huge[20 + i] = static_cast<char>((10000 >> (24 - 8 * i)) & 0xff);
  std::ofstream(dir / "huge.png", std::ios::binary) << huge;

  std::map<std::string, int> seen;
  {
    DecodePool pool(3);
    for (int k = 0; k < 20; ++k) pool.add("good" + std::to_string(k), dir / "good.png");
    pool.add("cut", dir / "cut.png");
    pool.add("huge", dir / "huge.png");
    pool.add("gone", dir / "gone.png");
    bool gave_back = false;
    // Polled until all are back (1 ms steps, at most 30 s).
    for (int polls = 0; polls < 30000 && seen.size() < 23; ++polls) {
      auto ready = pool.take();
      if (ready.empty()) {
        SDL_Delay(1);
        continue;
      }
      if (!gave_back && ready.size() >= 2) {
        // Given back unused: they come first, in their order.
        const std::string first = ready.front().name;
        pool.put_back(std::move(ready));
        gave_back = true;
        ready = pool.take();
        ASSERT_FALSE(ready.empty());
        EXPECT_EQ(ready.front().name, first);
      }
      for (auto& d : ready) {
        ++seen[d.name];
        if (d.name.starts_with("good")) {
          ASSERT_TRUE(d.picture.ok()) << d.name << ": " << d.picture.error;
          EXPECT_EQ(d.picture.width, 6);
          EXPECT_EQ(d.picture.height, 4);
          Uint32 first = 0;  // one ARGB8888 word
          std::memcpy(&first, d.picture.pixels.data(), sizeof first);
          EXPECT_EQ(first, 0xFF0A141Eu);
        } else {
          EXPECT_FALSE(d.picture.ok()) << d.name;
          EXPECT_FALSE(d.picture.error.empty()) << d.name;
        }
      }
    }
  }
  EXPECT_EQ(seen.size(), 23u);
  for (const auto& [name, times] : seen) EXPECT_EQ(times, 1) << name;
  fs::remove_all(dir);
}

// Polls (1 ms steps, at most 30 s) until `done` holds.
template <class F>
bool poll_until(F done) {
  for (int polls = 0; polls < 30000; ++polls) {
    if (done()) return true;
    SDL_Delay(1);
  }
  return done();
}

TEST(DecodePool, TheWorkerWaitsWhileThePicturesNotTakenHoldItsBacklog) {
  const fs::path dir = fs::temp_directory_path() / ("pawspa-decode-backlog-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const int side : {8, 16}) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(picture);
    ASSERT_EQ(IMG_SavePNG(picture.get(), (dir / ("p" + std::to_string(side) + ".png")).c_str()), 0) << IMG_GetError();
  }
  DecodePool pool(1, 100);               // 100 pixels: one 8 x 8 picture waiting, not two
  pool.add("large", dir / "p16.png");    // larger than the backlog on its own: it goes through
  for (int k = 0; k < 5; ++k) pool.add("small" + std::to_string(k), dir / "p8.png");
  ASSERT_TRUE(poll_until([&] { return pool.waiting() == 1; }));
  EXPECT_EQ(pool.queued(), 5u);
  std::size_t taken = pool.take().size();
  ASSERT_TRUE(poll_until([&] { return pool.waiting() == 2; }));
  EXPECT_EQ(pool.queued(), 3u);
  // Taken as they come, all come back.
  ASSERT_TRUE(poll_until([&] {
    taken += pool.take().size();
    return taken == 6;
  }));
  fs::remove_all(dir);
}

// Counts SDL's allocations made on another thread than the one that made it, while it lives. SDL
// takes plain functions, so what they share is static.
class SdlAllocationsElsewhere {
 public:
  SdlAllocationsElsewhere() {
    home_ = std::this_thread::get_id();
    count_ = 0;
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    SDL_SetMemoryFunctions(
        [](size_t n) { return note(), malloc_(n); }, [](size_t k, size_t n) { return note(), calloc_(k, n); },
        [](void* p, size_t n) { return note(), realloc_(p, n); }, [](void* p) { free_(p); });
  }
  ~SdlAllocationsElsewhere() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
  int count() const { return count_; }

 private:
  static void note() {
    if (std::this_thread::get_id() != home_) ++count_;
  }
  static inline std::thread::id home_;
  static inline std::atomic<int> count_{0};
  static inline SDL_malloc_func malloc_ = nullptr;
  static inline SDL_calloc_func calloc_ = nullptr;
  static inline SDL_realloc_func realloc_ = nullptr;
  static inline SDL_free_func free_ = nullptr;
};

TEST(DecodePool, ItsWorkersDecodeWithoutCallingSdl) {
  const fs::path dir = fs::temp_directory_path() / ("pawspa-decode-pool-sdl-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_TRUE(picture);
  SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 200, 100, 50, 128));
  ASSERT_EQ(IMG_SavePNG(picture.get(), (dir / "p.png").c_str()), 0) << IMG_GetError();
  int decoded = 0;
  {
    const SdlAllocationsElsewhere sdl;
    DecodePool pool(2);
    for (int k = 0; k < 8; ++k) pool.add("p" + std::to_string(k), dir / "p.png");
    // Polled until all are back (1 ms steps, at most 30 s).
    for (int polls = 0; polls < 30000 && decoded < 8; ++polls) {
      auto ready = pool.take();
      if (ready.empty()) SDL_Delay(1);
      for (auto& d : ready) decoded += d.picture.ok() ? 1 : 0;
    }
    // A picture shown small is read straight to half size, on any thread too.
    engine::DecodedPng halved;
    std::thread([&] { halved = decode_picture(dir / "p.png", true); }).join();
    EXPECT_EQ(sdl.count(), 0);
    EXPECT_TRUE(halved.ok()) << halved.error;
    EXPECT_EQ(halved.width, 32);
    EXPECT_EQ(halved.height, 24);
  }
  EXPECT_EQ(decoded, 8);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace desktop
