/*
 * Decodes picture files on worker threads and hands the pixels to the thread that makes textures.
 * add() queues a file, work() decodes it, and take() empties the results. One mutex guards both
 * queues and the stop flag; one condition variable wakes the workers for new files, a drained
 * backlog or the end.
 */
#include "desktop/decode_pool.h"

#include <algorithm>

#include "desktop/picture_halve.h"
#include "engine/ui/art_lookup.h"

namespace desktop {

engine::DecodedPng decode_picture(const std::filesystem::path& file, bool halve) {
  if (engine::PngCheck check = engine::check_png(file); !check.ok()) {
    engine::DecodedPng refused;
    refused.error = check.problem;
    return refused;
  }
  if (halve) {
    // Straight to half size; an interlaced file is read whole and halved after.
    if (engine::DecodedPng halved = read_png_halved(file, engine::kMaxPicturePixels); halved.ok()) return halved;
  }
  // ARGB8888 is one 32-bit word a pixel: B, G, R, A in memory on a little-endian machine.
  const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
  engine::DecodedPng whole = engine::read_png(file, little ? engine::ChannelOrder::bgra : engine::ChannelOrder::argb,
                                              engine::kMaxPicturePixels);
  // Alpha is byte 3 of a pixel stored B, G, R, A and byte 0 of one stored A, R, G, B.
  if (whole.ok() && halve) return halve_picture(whole, little ? 3 : 0);
  return whole;
}

TexturePtr make_texture(SDL_Renderer* renderer, const engine::DecodedPng& picture) {
  if (!picture.ok()) return nullptr;
  TexturePtr t(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
  if (t && SDL_UpdateTexture(t.get(), nullptr, picture.pixels.data(), picture.pitch()) != 0) t.reset();
  return t;
}

int DecodePool::default_workers() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // An unknown core count is reported as 0 and still gives one worker; eight cores give two.
  return std::clamp(cores - 1, 1, 2);
}

DecodePool::DecodePool(int workers, long long backlog_pixels) : backlog_limit_(backlog_pixels) {
  for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { work(); });
}

// Files not begun are dropped; a decode under way finishes before its thread is joined.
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
  // Emptying the results may free every worker held back by the backlog, so all are woken.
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
  for (const auto& d : decoded_) n += static_cast<long long>(d.picture.width) * d.picture.height;
  return n;
}

void DecodePool::put_back(std::deque<Decoded> rest) {
  std::lock_guard lock(mutex_);
  // Pushed to the front from last to first, which keeps their order: a, b put back before c gives
  // a, b, c.
  for (auto it = rest.rbegin(); it != rest.rend(); ++it) decoded_.push_front(std::move(*it));
}

void DecodePool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // The backlog is tested before decoding, so each worker may still add one picture beyond the
    // limit.
    wake_.wait(lock, [&] { return stop_ || (!to_decode_.empty() && backlog_pixels() < backlog_limit_); });
    if (stop_) return;
    auto [name, file] = std::move(to_decode_.front());
    to_decode_.pop_front();
    // Decoding runs unlocked, so add() and take() need not wait for it.
    lock.unlock();
    engine::DecodedPng picture = decode_picture(file);
    lock.lock();
    decoded_.push_back({std::move(name), std::move(picture)});
  }
}

}  // namespace desktop
