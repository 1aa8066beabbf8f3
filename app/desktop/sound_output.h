#pragma once
// Sound through SDL audio: clips are WAV files under data/ with the clip's name ("<name>.wav",
// else "Sound/<name>.wav"); a clip without a file is silent. Voices are mixed on SDL's audio thread.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Resources;
class Log;
}  // namespace engine

namespace desktop {

class SoundOutput {
 public:
  using VoiceId = int;
  // Opens the default device; with `enabled` false (or no device) everything is silent.
  SoundOutput(const engine::Resources& resources, engine::Log& log, bool enabled);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool open() const { return device_ != 0; }
  // Starts a clip; returns 0 when nothing plays (no device, no file, unreadable file).
  VoiceId play(const std::string& clip, bool loop, double volume, double pitch = 1);
  void stop(VoiceId v);
  void stop_all();
  void set_volume(VoiceId v, double volume);
  void set_pitch(VoiceId v, double pitch);
  bool is_playing(VoiceId v) const;
  // Whether a file exists for the clip (it is loaded once).
  bool has_clip(const std::string& clip);
  // Pauses the device while the app is in the background.
  void set_paused(bool paused);

 private:
  struct Clip {
    std::vector<float> samples;  // interleaved stereo at the device rate
  };
  struct Voice {
    VoiceId id;
    std::shared_ptr<const Clip> clip;
    double pos = 0;  // in frames
    double step = 1;
    float volume = 1;
    bool loop = false;
  };
  std::shared_ptr<const Clip> load(const std::string& clip);
  static void callback(void* self, Uint8* stream, int len);
  void mix(float* out, int frames);

  const engine::Resources& resources_;
  engine::Log& log_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  std::map<std::string, std::shared_ptr<const Clip>> clips_;  // null: no file
  std::vector<Voice> voices_;                                 // guarded by the device lock
  VoiceId next_id_ = 1;
};

}  // namespace desktop
