#include "desktop/sound_bridge.h"

#include <memory>
#include <string>

#include "desktop/sound_output.h"
#include "engine/sound/sound.h"
#include "engine/core/world.h"

namespace desktop {

namespace {

// The model's music player is the mixer's music; each effect player has its own mixer channel, so
// the engine's pools decide what plays and what is dropped.
class MixerBackend final : public engine::AudioBackend {
 public:
  explicit MixerBackend(SoundOutput& out) : out_(out) {}
  void play(const std::string& channel, int player, const std::string& clip, double volume, double /*pitch*/,
            bool loop) override {
    if (is_music(channel)) out_.play_music(clip, loop, volume);
    else out_.play_effect(out_.channel_for(channel, player), clip, loop, volume);
  }
  void stop(const std::string& channel, int player) override {
    if (is_music(channel)) out_.stop_music();
    else out_.stop_effect(out_.channel_for(channel, player));
  }
  void set_volume(const std::string& channel, int player, double volume) override {
    if (is_music(channel)) out_.set_music_volume(volume);
    else out_.set_effect_volume(out_.channel_for(channel, player), volume);
  }
  void preload(const std::string& clip) override { out_.preload(clip); }
  // SDL_mixer plays at the file's own speed: a pitch is not heard.
  void set_pitch(const std::string&, int, double) override {}

 private:
  static bool is_music(const std::string& channel) { return channel == "music"; }
  SoundOutput& out_;
};

}  // namespace

void connect_sound(engine::World& world, SoundOutput& output) {
  engine::sound(world).set_backend(std::make_shared<MixerBackend>(output));
}

void disconnect_sound(engine::World& world) {
  if (auto* s = world.service<engine::Sound>()) s->set_backend(nullptr);
}

}  // namespace desktop
