// Sound through SDL2_mixer on SDL's dummy audio driver: WAV and OGG files named after the clip play
// on the mixer's channels, the music track switches, a clip without a file is silent, a
// broken file is silent and logged, and an effect pool with no idle player drops the request.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "desktop/sound_bridge.h"
#include "desktop/sound_output.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sound/sound.h"
#include "engine/storage/resources.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

void write_wav(const fs::path& p, int frames) {
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(p, std::ios::binary);
  o.write("RIFF", 4);
  u32(o, 36 + frames * 2);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);  // PCM
  u16(o, 1);  // mono
  u32(o, 22050);
  u32(o, 22050 * 2);
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, frames * 2);
  for (int i = 0; i < frames; ++i) u16(o, static_cast<std::uint16_t>((i % 50) < 25 ? 8000 : -8000));
}

class SdlAudio {
 public:
  SdlAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ok = SDL_Init(SDL_INIT_AUDIO) == 0;
  }
  ~SdlAudio() { SDL_Quit(); }
  bool ok;
};

// A data folder with a 5 s WAV, the OGG fixture, a second track and a broken file.
class MixerSound : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdl_.ok) << SDL_GetError();
    data_ = fs::temp_directory_path() / ("pawspa-sound-" + std::to_string(::getpid()));
    fs::create_directories(data_ / "Sound");
    write_wav(data_ / "Sound" / "Touch.wav", 22050 * 5);
    write_wav(data_ / "BGM_Day.wav", 22050);
    fs::copy_file(PAWSPA_TEST_DATA_DIR "/desktop/Sound/Chime.ogg", data_ / "Sound" / "Chime.ogg");
    std::ofstream(data_ / "Sound" / "Broken.wav") << "not a wav";
  }
  void TearDown() override { fs::remove_all(data_); }
  SdlAudio sdl_;
  fs::path data_;
};

TEST_F(MixerSound, WavAndOggClipsPlayOnTheirChannelsAndMissingOnesAreSilent) {
  engine::Log log;
  engine::Resources res(data_, &log);
  SoundOutput out(res, log, true);
  ASSERT_TRUE(out.open()) << Mix_GetError();

  struct Case {
    const char* clip;
    bool plays;
  };
  const Case cases[] = {{"Sound/Touch", true}, {"touch", true},  // found under Sound/, whatever the case
                        {"Chime", true},       {"Sound/Missing", false}, {"Broken", false}};
  int player = 0;
  for (const auto& c : cases) {
    const int ch = out.channel_for("Effect", player++);
    EXPECT_EQ(out.play_effect(ch, c.clip, false, 0.5), c.plays) << c.clip;
    EXPECT_EQ(out.effect_playing(ch), c.plays) << c.clip;
    EXPECT_EQ(Mix_Playing(ch) != 0, c.plays) << c.clip << ": the mixer's channel " << ch;
    if (c.plays) {
      EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2) << c.clip;
    }
  }
  EXPECT_TRUE(log.contains("Broken"));
  // One channel a player, the same every time.
  EXPECT_EQ(out.channel_for("Effect", 0), 0);
  EXPECT_EQ(out.channel_for("Effect", 4), 4);
  EXPECT_NE(out.channel_for("Voice", 0), out.channel_for("Effect", 0));
  out.stop_effect(0);
  EXPECT_FALSE(out.effect_playing(0));

  // The music track streams and a new track replaces it.
  EXPECT_TRUE(out.play_music("BGM_Day", true, 1));
  EXPECT_TRUE(out.music_playing());
  EXPECT_TRUE(out.play_music("Chime", false, 0.5));
  EXPECT_EQ(out.music_clip(), "Chime");
  EXPECT_FALSE(out.play_music("Missing", true, 1));
  EXPECT_FALSE(out.music_playing());

  SoundOutput muted(res, log, false);
  EXPECT_FALSE(muted.open());
  EXPECT_FALSE(muted.play_effect(muted.channel_for("Effect", 0), "Touch", false, 1));
}

TEST_F(MixerSound, TheEnginesPlayersDriveTheMixerAndAFullPoolDropsTheRequest) {
  engine::WorldOptions o;
  o.data_dir = data_;
  o.log_to_file = false;
  engine::World world(std::move(o));
  SoundOutput out(world.resources(), world.log(), true);
  ASSERT_TRUE(out.open());
  connect_sound(world, out);
  auto& sound = engine::sound(world);
  sound.set_clip_length("Sound/Touch", 5);

  auto& pool = sound.pool("Effect", 2);
  EXPECT_TRUE(pool.play("Sound/Touch"));
  EXPECT_TRUE(pool.play("Sound/Touch"));
  EXPECT_FALSE(pool.play("Sound/Touch"));  // both players busy: dropped
  EXPECT_TRUE(out.effect_playing(out.channel_for("Effect", 0)));
  EXPECT_TRUE(out.effect_playing(out.channel_for("Effect", 1)));
  EXPECT_EQ(Mix_Playing(-1), 2) << "the dropped request plays on no channel";

  sound.music().loop = true;
  sound.music().play("BGM_Day");
  EXPECT_TRUE(out.music_playing());
  sound.music().stop();
  EXPECT_FALSE(out.music_playing());
  disconnect_sound(world);
}

}  // namespace
}  // namespace desktop
