#include "desktop/decode_pool.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/ui/art_lookup.h"

namespace desktop {

SurfacePtr decode_picture(const std::filesystem::path& file, std::mutex& lock) {
  std::lock_guard hold(lock);
  SurfacePtr surface;
  if (engine::check_png(file).ok()) surface.reset(IMG_Load(file.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  return surface;
}

DecodePool::DecodePool(std::mutex& decode_lock, int workers) : decode_lock_(decode_lock) {
  for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { work(); });
}

DecodePool::~DecodePool() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (auto& w : workers_) w.join();
}

void DecodePool::add(std::string name, std::filesystem::path file) {
  {
    std::lock_guard lock(mutex_);
    to_decode_.emplace_back(std::move(name), std::move(file));
  }
  wake_.notify_one();
}

std::deque<DecodePool::Decoded> DecodePool::take() {
  std::lock_guard lock(mutex_);
  return std::exchange(decoded_, {});
}

void DecodePool::put_back(std::deque<Decoded> rest) {
  std::lock_guard lock(mutex_);
  for (auto it = rest.rbegin(); it != rest.rend(); ++it) decoded_.push_front(std::move(*it));
}

void DecodePool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !to_decode_.empty(); });
    if (stop_) return;
    auto [name, file] = std::move(to_decode_.front());
    to_decode_.pop_front();
    lock.unlock();
    SurfacePtr surface = decode_picture(file, decode_lock_);
    lock.lock();
    decoded_.push_back({std::move(name), std::move(surface)});
  }
}

}  // namespace desktop
