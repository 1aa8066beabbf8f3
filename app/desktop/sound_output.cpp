#include "desktop/sound_output.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace desktop {

namespace {
constexpr std::size_t kMaxVoices = 32;

class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID d) : d_(d) {
    if (d_) SDL_LockAudioDevice(d_);
  }
  ~DeviceLock() {
    if (d_) SDL_UnlockAudioDevice(d_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID d_;
};
}  // namespace

SoundOutput::SoundOutput(const engine::Resources& resources, engine::Log& log, bool enabled)
    : resources_(resources), log_(log) {
  if (!enabled || !SDL_WasInit(SDL_INIT_AUDIO)) return;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SoundOutput::callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
  if (!device_) {
    log_.info(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SoundOutput::~SoundOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void SoundOutput::callback(void* self, Uint8* stream, int len) {
  static_cast<SoundOutput*>(self)->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

void SoundOutput::mix(float* out, int frames) {
  std::memset(out, 0, sizeof(float) * 2 * frames);
  for (auto& v : voices_) {
    const auto& s = v.clip->samples;
    const std::size_t n = s.size() / 2;
    if (n == 0) continue;
    for (int f = 0; f < frames; ++f) {
      auto i = static_cast<std::size_t>(v.pos);
      if (i >= n) {
        if (!v.loop) break;
        v.pos -= static_cast<double>(n);
        i = static_cast<std::size_t>(v.pos);
      }
      out[2 * f] += s[2 * i] * v.volume;
      out[2 * f + 1] += s[2 * i + 1] * v.volume;
      v.pos += v.step;
    }
  }
  for (int k = 0; k < 2 * frames; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.pos >= static_cast<double>(v.clip->samples.size() / 2); });
}

std::shared_ptr<const SoundOutput::Clip> SoundOutput::load(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::shared_ptr<const Clip> clip;
  auto path = resources_.resolve(name, ".wav");
  if (!path) path = resources_.resolve("Sound/" + name, ".wav");
  if (path) {
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(path->c_str(), &spec, &buf, &len)) {
      SDL_AudioCVT cvt;
      const int freq = device_ ? spec_.freq : 48000;
      if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, freq) >= 0) {
        std::vector<Uint8> work(static_cast<std::size_t>(len) * std::max(1, cvt.len_mult));
        std::memcpy(work.data(), buf, len);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) == 0) {
          auto c = std::make_shared<Clip>();
          c->samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
          std::memcpy(c->samples.data(), work.data(), c->samples.size() * sizeof(float));
          clip = std::move(c);
        }
      }
      SDL_FreeWAV(buf);
    }
    if (!clip) log_.warning("sound: cannot read " + path->string() + ": " + SDL_GetError());
  }
  clips_.emplace(name, clip);
  return clip;
}

bool SoundOutput::has_clip(const std::string& clip) { return load(clip) != nullptr; }

SoundOutput::VoiceId SoundOutput::play(const std::string& name, bool loop, double volume, double pitch) {
  if (!device_) return 0;
  auto clip = load(name);
  if (!clip) return 0;
  DeviceLock lock(device_);
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  const VoiceId id = next_id_++;
  voices_.push_back({id, std::move(clip), 0, std::clamp(pitch, 0.1, 4.0), static_cast<float>(std::clamp(volume, 0.0, 1.0)), loop});
  return id;
}

void SoundOutput::stop(VoiceId v) {
  DeviceLock lock(device_);
  std::erase_if(voices_, [v](const Voice& x) { return x.id == v; });
}

void SoundOutput::stop_all() {
  DeviceLock lock(device_);
  voices_.clear();
}

void SoundOutput::set_volume(VoiceId v, double volume) {
  DeviceLock lock(device_);
  for (auto& x : voices_)
    if (x.id == v) x.volume = static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

void SoundOutput::set_pitch(VoiceId v, double pitch) {
  DeviceLock lock(device_);
  for (auto& x : voices_)
    if (x.id == v) x.step = std::clamp(pitch, 0.1, 4.0);
}

bool SoundOutput::is_playing(VoiceId v) const {
  DeviceLock lock(device_);
  return std::any_of(voices_.begin(), voices_.end(), [v](const Voice& x) { return x.id == v; });
}

void SoundOutput::set_paused(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace desktop
