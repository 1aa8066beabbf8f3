// Sound through SDL audio (dummy driver): a WAV under the data folder plays, a clip without a
// file is silent, a broken file is silent and logged.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "desktop/sound_output.h"
#include "engine/core/log.h"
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

TEST(SoundOutput, PlaysWavFilesByClipNameAndIsSilentWithoutThem) {
  SdlAudio sdl;
  ASSERT_TRUE(sdl.ok) << SDL_GetError();
  const fs::path data = fs::temp_directory_path() / ("pawspa-sound-" + std::to_string(::getpid()));
  fs::create_directories(data / "Sound");
  write_wav(data / "Sound" / "Touch.wav", 22050 * 5);
  std::ofstream(data / "Sound" / "Broken.wav") << "not a wav";
  engine::Log log;
  engine::Resources res(data, &log);
  SoundOutput out(res, log, true);
  ASSERT_TRUE(out.open());

  EXPECT_TRUE(out.has_clip("sound/touch"));  // names are matched without regard to case
  EXPECT_TRUE(out.has_clip("Touch"));        // and found under Sound/
  const auto v = out.play("Sound/Touch", false, 0.5);
  EXPECT_NE(v, 0);
  EXPECT_TRUE(out.is_playing(v));
  out.stop(v);
  EXPECT_FALSE(out.is_playing(v));

  EXPECT_EQ(out.play("Sound/Missing", false, 1), 0);
  EXPECT_EQ(out.play("Sound/Broken", false, 1), 0);
  EXPECT_TRUE(log.contains("Broken"));

  SoundOutput muted(res, log, false);
  EXPECT_FALSE(muted.open());
  EXPECT_EQ(muted.play("Sound/Touch", false, 1), 0);
  fs::remove_all(data);
}

}  // namespace
}  // namespace desktop
