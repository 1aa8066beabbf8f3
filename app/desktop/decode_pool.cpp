#include "desktop/decode_pool.h"

#include <SDL_image.h>

#include <algorithm>

#include "desktop/picture_halve.h"
#include "engine/ui/art_lookup.h"

namespace desktop {

SurfacePtr decode_picture(const std::filesystem::path& file, std::mutex& lock, bool halve) {
  std::lock_guard hold(lock);
  SurfacePtr surface;
  if (!engine::check_png(file).ok()) return surface;
  if (halve) surface = read_png_halved(file);
  if (surface) return surface;
  surface.reset(IMG_Load(file.c_str()));
  // Halved before the format changes: the full-size pixels are held once, not twice.
  if (surface && halve) surface = halve_picture(*surface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  return surface;
}

DecodePool::DecodePool(std::mutex& decode_lock, int workers, long long backlog_pixels)
    : decode_lock_(decode_lock), backlog_limit_(backlog_pixels) {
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
  std::deque<Decoded> out;
  {
    std::lock_guard lock(mutex_);
    out = std::exchange(decoded_, {});
  }
  wake_.notify_all();
  return out;
}

std::size_t DecodePool::waiting() const {
  std::lock_guard lock(mutex_);
  return decoded_.size();
}

std::size_t DecodePool::queued() const {
  std::lock_guard lock(mutex_);
  return to_decode_.size();
}

long long DecodePool::backlog_pixels() const {
  long long n = 0;
  for (const auto& d : decoded_)
    if (d.surface) n += static_cast<long long>(d.surface->w) * d.surface->h;
  return n;
}

void DecodePool::put_back(std::deque<Decoded> rest) {
  std::lock_guard lock(mutex_);
  for (auto it = rest.rbegin(); it != rest.rend(); ++it) decoded_.push_front(std::move(*it));
}

void DecodePool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || (!to_decode_.empty() && backlog_pixels() < backlog_limit_); });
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
