// The shipped clips in SDL2_mixer on SDL's dummy audio driver: every clip the game names loads
// (the music as a stream too); the main scene's effects are decoded when its sound manager is
// made; a missing or unreadable file is silent and told once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/sound_bridge.h"
#include "desktop/sound_output.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sound/clip_files.h"
#include "engine/storage/resources.h"
#include "game/core/sound_clips.h"
#include "game/core/sound_manager.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Starts SDL's audio before a test and shuts SDL down after it, so no mixer state passes from one
// test to the next through SDL.
class ShippedSound : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already set in the environment. This must come before
    // SDL_Init, which picks the driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }
};

TEST_F(ShippedSound, EveryClipTheGameNamesLoadsInTheMixer) {
  // Mix_Init returns a mask of the formats ready, possibly more than were asked for, so only the
  // OGG bit is compared.
  ASSERT_EQ(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG, MIX_INIT_OGG) << Mix_GetError();
  // The device must be open before Mix_LoadWAV, which converts a clip to the device's format.
  ASSERT_EQ(Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  const engine::Resources data(PAWSPA_SOURCE_DATA_DIR);
  const auto clips = pawspa::sound_clip_names(data);
  // Pins the number of names, so a clip added to or dropped from the game's data has to be changed
  // here too.
  ASSERT_EQ(clips.size(), 40u);
  for (const auto& clip : clips) {
    const auto path = engine::clip_path(data, clip.name);
    ASSERT_TRUE(path) << clip.name;
    ChunkPtr chunk(Mix_LoadWAV(path->c_str()));
    ASSERT_TRUE(chunk) << *path << ": " << Mix_GetError();
    // alen counts bytes after conversion: 48000 samples x 2 channels x 2 bytes is 192000 bytes a
    // second, so 1000 bytes is only about 5 ms. The check catches clips that decode to next to
    // nothing.
    EXPECT_GT(chunk->alen, 1000u) << *path;
    if (clip.kind == "music") {
      MusicPtr music(Mix_LoadMUS(path->c_str()));
      EXPECT_TRUE(music) << *path << ": " << Mix_GetError();
    }
  }
  Mix_CloseAudio();
  Mix_Quit();
}

TEST_F(ShippedSound, TheMainScenesEffectsAreDecodedWhenItsSoundManagerIsMade) {
  engine::WorldOptions o;
  o.data_dir = PAWSPA_SOURCE_DATA_DIR;
  o.log_to_file = false;
  engine::World world(std::move(o));
  SoundOutput out(world.resources(), world.log(), true);
  ASSERT_TRUE(out.open());
  // Connected before the manager exists, since making the manager is what has to get the effects
  // decoded in this output.
  connect_sound(world, out);
  // The baseline: without it, the checks after the manager is made could pass on clips decoded
  // earlier.
  EXPECT_FALSE(out.decoded("Touch"));
  auto& manager = world.create_object("SoundManager").add_component<pawspa::SoundManager>();
  for (const auto& e : manager.List_SFX) {
    EXPECT_TRUE(out.decoded(e.clip)) << e.clip;
    EXPECT_TRUE(out.has_clip(e.clip)) << e.clip;
  }
  EXPECT_FALSE(out.decoded("Main")) << "the music streams";
  manager.Initialized_Sound();
  EXPECT_TRUE(out.music_playing());
  EXPECT_EQ(out.music_clip(), "Main");
  // out is declared after world and so is destroyed first; the link is cut while both still exist.
  disconnect_sound(world);
}

TEST_F(ShippedSound, AMissingOrUnreadableFileIsSilentAndToldOnce) {
  const auto dir = fs::temp_directory_path() / ("pawspa-silent-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Sound");
  std::ofstream(dir / "Sound" / "Broken.ogg") << "not an ogg file";
  engine::Log log;
  engine::Resources res(dir, &log);
  SoundOutput out(res, log, true);
  ASSERT_TRUE(out.open());
  // Three rounds on different effect channels: the message has to be held back per clip, not per
  // channel.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(out.play_effect(out.channel_for("SFX", i), "Missing", false, 1));
    EXPECT_FALSE(out.play_effect(out.channel_for("SFX", i), "Broken", false, 1));
    EXPECT_FALSE(out.play_music("Lost_Track", true, 1));
    EXPECT_FALSE(out.play_music("Broken", true, 1));
  }
  // Counts log lines, not occurrences: a line that holds the text twice counts once.
  auto count = [&](const std::string& needle) {
    return std::count_if(log.recent().begin(), log.recent().end(),
                         [&](const std::string& l) { return l.find(needle) != std::string::npos; });
  };
  // Three requests were made for this clip and for Lost_Track, yet one line is expected for each.
  EXPECT_EQ(count("clip Missing"), 1);
  EXPECT_EQ(count("clip Lost_Track"), 1);
  // The effect and the music each read the file once and say so once.
  EXPECT_EQ(count("Broken.ogg"), 2);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace desktop
