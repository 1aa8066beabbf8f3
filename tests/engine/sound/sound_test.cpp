/*
 * Plays clips through the world's sound object and checks which players take them, what is logged
 * and what a backend is told. Time passes only through run_for, so clips end at known moments and
 * no audio device is needed.
 */
#include <gtest/gtest.h>

#include "engine/sound/sound.h"
#include "engine/ui/ui_fixture.h"

namespace {

TEST(Sound, EffectPoolDropsRequestsBeyondItsSize) {
  auto w = ui_test::make_world();
  auto& snd = engine::sound(*w);
  auto& pool = snd.pool("sfx", 3);
  const std::vector<std::string> clips = {"Touch", "Service_Start"};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(pool.play_index(clips, 1));
  EXPECT_EQ(pool.playing_count(), 3);
  EXPECT_FALSE(pool.play_index(clips, 0));  // all busy: dropped
  EXPECT_FALSE(pool.play_index(clips, 7));  // not in the list
  // The two refused requests left no entry: the log holds the plays that really began.
  EXPECT_EQ(snd.log().size(), 3u);
  // "Service_Start" has the default length of 1 s.
  w->run_for(1.05);
  EXPECT_EQ(pool.playing_count(), 0);
  EXPECT_TRUE(pool.play("Touch"));
  // The clip went to player 0, the lowest idle one, so the next idle player is 1.
  EXPECT_EQ(pool.first_idle(), &pool.player(1));
  ASSERT_EQ(snd.log().size(), 4u);
  EXPECT_EQ(snd.log().back().clip, "Touch");
  EXPECT_EQ(snd.log().back().channel, "sfx");
  EXPECT_EQ(snd.log().back().player, 0);
  // "Touch" lasts 0.5 s (from the sound list).
  w->run_for(0.55);
  EXPECT_EQ(pool.playing_count(), 0);
  EXPECT_EQ(&snd.pool("sfx", 10), &pool);  // an existing pool keeps its size
  EXPECT_EQ(pool.size(), 3u);
}

TEST(Sound, MusicLoopsAndFollowsVolume) {
  auto w = ui_test::make_world();
  auto& music = engine::sound(*w).music();
  music.play("Main");
  music.set_volume(0);
  w->run_for(100);
  EXPECT_TRUE(music.is_playing());
  // Volume 0 mutes the music but does not stop it.
  EXPECT_EQ(music.volume(), 0);
  music.play("Night");
  EXPECT_EQ(engine::sound(*w).log().back().clip, "Night");
  music.stop();
  EXPECT_FALSE(music.is_playing());
}

// A backend hears what the players do.
TEST(Sound, BackendHearsPlays) {
  struct Fake : engine::AudioBackend {
    std::vector<std::string> calls;
    void play(const std::string& ch, int n, const std::string& clip, double, double, bool) override {
      calls.push_back("play " + ch + " " + std::to_string(n) + " " + clip);
    }
    void stop(const std::string& ch, int n) override { calls.push_back("stop " + ch + " " + std::to_string(n)); }
    // Volume and pitch changes are left unrecorded, so the expected list depends on plays and
    // stops alone.
    void set_volume(const std::string&, int, double) override {}
    void set_pitch(const std::string&, int, double) override {}
  };
  auto w = ui_test::make_world();
  // Shared ownership lets the test read the recorded calls after handing the backend over.
  auto fake = std::make_shared<Fake>();
  engine::sound(*w).set_backend(fake);
  engine::sound(*w).pool("sfx", 1).play("Touch");
  engine::sound(*w).music().play("Main");
  engine::sound(*w).music().stop();
  // The number after the channel is the player's index within that channel, so the effect and the
  // music both report 0.
  EXPECT_EQ(fake->calls, (std::vector<std::string>{"play sfx 0 Touch", "play music 0 Main", "stop music 0"}));
}

}  // namespace
