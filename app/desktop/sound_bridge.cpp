#include "desktop/sound_bridge.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "desktop/sound_output.h"
#include "engine/sound/sound.h"
#include "engine/core/world.h"

namespace desktop {

namespace {

// Each of the model's players has at most one voice in the mixer.
class MixerBackend final : public engine::AudioBackend {
 public:
  explicit MixerBackend(SoundOutput& out) : out_(out) {}
  void play(const std::string& channel, int player, const std::string& clip, double volume, double pitch,
            bool loop) override {
    stop(channel, player);
    if (const auto v = out_.play(clip, loop, volume, pitch)) voices_[{channel, player}] = v;
  }
  void stop(const std::string& channel, int player) override {
    if (auto it = voices_.find({channel, player}); it != voices_.end()) {
      out_.stop(it->second);
      voices_.erase(it);
    }
  }
  void set_volume(const std::string& channel, int player, double volume) override {
    if (auto it = voices_.find({channel, player}); it != voices_.end()) out_.set_volume(it->second, volume);
  }
  void set_pitch(const std::string& channel, int player, double pitch) override {
    if (auto it = voices_.find({channel, player}); it != voices_.end()) out_.set_pitch(it->second, pitch);
  }

 private:
  SoundOutput& out_;
  std::map<std::pair<std::string, int>, SoundOutput::VoiceId> voices_;
};

}  // namespace

void connect_sound(engine::World& world, SoundOutput& output) {
  engine::sound(world).set_backend(std::make_shared<MixerBackend>(output));
}

void disconnect_sound(engine::World& world) {
  if (auto* s = world.service<engine::Sound>()) s->set_backend(nullptr);
}

}  // namespace desktop
