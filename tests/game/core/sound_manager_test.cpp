/*
 * Drives the sound manager inside a game world and checks what it plays, refuses and records. A
 * request for an effect goes from its number through the option and the list to the first idle
 * player, and the counters, the players' clips and the kept requests show where it ended. Music
 * has one player of its own, whose clip, volume and pitch are read directly. The fixture makes the
 * options and the manager on first use, so a test can set an option before the manager exists. The
 * last test builds its own worlds over a broken clip list.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "core_fixture.h"

namespace pawspa::testing {
namespace {

class SoundManagerTest : public CoreFixture {
 protected:
  // Returns a reference into the live option component, so an assignment through it changes what
  // the manager reads from then on.
  Data_Option& options() {
    if (!Json_OptionData::instance(*world)) world->create_object("Json_OptionData").add_component<Json_OptionData>();
    return Json_OptionData::instance(*world)->OptionData;
  }
  SoundManager& sound() {
    if (!SoundManager::instance(*world)) world->create_object("SoundManager").add_component<SoundManager>();
    return *SoundManager::instance(*world);
  }
};

TEST_F(SoundManagerTest, ClipTablesFollowTheNumbersInOrder) {
  auto& s = sound();
  ASSERT_EQ(s.List_SFX.size(), kSfxNames.size());
  ASSERT_EQ(s.List_BGM.size(), kBgmNames.size());
  for (std::size_t i = 0; i < kSfxNames.size(); ++i) {
    EXPECT_EQ(s.List_SFX[i].clip, kSfxNames[i]);
    EXPECT_EQ(static_cast<std::size_t>(s.List_SFX[i].SFX_NAMES), i);
  }
  EXPECT_EQ(s.List_SFX[static_cast<int>(SoundLIst_SFX::Get_Dictionary)].clip, "Get_Dictionary");
  // The bare 32 pins the number itself: a name inserted earlier in both the enum and the table
  // would pass the line above but fail here.
  EXPECT_EQ(s.List_SFX[32].clip, "Get_Dictionary");
  EXPECT_EQ(s.List_BGM[2].clip, "Night");
  EXPECT_FALSE(world->log().contains("sound list"));  // the shipped list is complete
  EXPECT_EQ(s.Effects.size(), static_cast<std::size_t>(SoundManager::kEffectPlayers));
}

TEST_F(SoundManagerTest, EffectsTakeTheFirstIdlePlayerAndDropTheTwentyFirst) {
  auto& s = sound();
  // No frame runs between these calls, so no clip can end and every request needs another player.
  for (int i = 0; i < SoundManager::kEffectPlayers; ++i) s.SFX_Sound(static_cast<int>(SoundLIst_SFX::Object_Train));
  EXPECT_EQ(s.effects_played(), 20);
  EXPECT_EQ(s.Get_SFX_Soruces(), nullptr);
  // With all players busy the request is counted as dropped; it isn't queued and doesn't cut off a
  // playing clip.
  s.SFX_Sound(0);
  EXPECT_EQ(s.effects_played(), 20);
  EXPECT_EQ(s.effects_dropped(), 1);
  // Once the clips end the players are free again, first one first.
  run(engine::sound(*world).clip_length("Object_Train") + 0.1);
  EXPECT_EQ(s.Get_SFX_Soruces(), s.Effects[0]);
  s.SFX_Sound(0);
  EXPECT_EQ(s.Effects[0]->clip, "Touch");
  EXPECT_EQ(s.effects_played(), 21);
}

TEST_F(SoundManagerTest, EffectsSwitchedOffPlayNothingAndLeaveTheMusic) {
  // The option counts the other way round from its name: 1 switches the effects off, 0 switches
  // them on.
  options().Option_SFX = 1;
  auto& s = sound();
  s.Initialized_Sound();
  s.SFX_Sound(0);
  EXPECT_EQ(s.effects_played(), 0);
  // An idle player is still on offer, so the silence comes from the option and not from a lack of
  // players.
  EXPECT_NE(s.Get_SFX_Soruces(), nullptr);
  EXPECT_TRUE(s.BGM->is_playing());
  EXPECT_EQ(s.BGM->volume(), 1);
  // Unknown numbers are dropped.
  options().Option_SFX = 0;
  // The valid numbers run from 0 to 34, so -1 and 35 are the nearest ones outside at either end.
  s.SFX_Sound(-1);
  s.SFX_Sound(35);
  EXPECT_EQ(s.effects_played(), 0);
}

// The kept requests: each with its number, its name and what came of it, the last hundred.
TEST_F(SoundManagerTest, EveryEffectRequestIsKeptWithWhatCameOfItUpToTheLastHundred) {
  using O = SoundManager::EffectOutcome;
  auto& s = sound();
  for (int i = 0; i < SoundManager::kEffectPlayers; ++i) s.SFX_Sound(static_cast<int>(SoundLIst_SFX::Object_Train));
  s.SFX_Sound(static_cast<int>(SoundLIst_SFX::Get_Apple));  // every player busy
  s.SFX_Sound(35);                                          // no such effect
  options().Option_SFX = 1;
  s.SFX_Sound(0);
  const auto& kept = s.effect_requests();
  // 20 played, then one busy, one unknown and one switched off make 23; refused requests are kept
  // too.
  ASSERT_EQ(kept.size(), 23u);
  EXPECT_EQ(kept[0].id, 30);
  EXPECT_EQ(kept[0].name, "Object_Train");
  EXPECT_EQ(kept[0].outcome, O::played);
  const std::tuple<int, std::string, O> tail[] = {
      {5, "Get_Apple", O::busy}, {35, "", O::unknown}, {0, "Touch", O::off}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& [id, name, outcome] = tail[i];
    EXPECT_EQ(kept[20 + i].id, id) << i;
    EXPECT_EQ(kept[20 + i].name, name) << i;
    EXPECT_EQ(kept[20 + i].outcome, outcome) << i;
  }
  // Effects are still off, yet these hundred requests push out the 23 before them: the oldest left
  // is 8 (i = 0) and the newest 9 (i = 99).
  for (int i = 0; i < 100; ++i) s.SFX_Sound(i % 2 == 0 ? 8 : 9);
  ASSERT_EQ(kept.size(), SoundManager::kKeptRequests);
  EXPECT_EQ(kept.front().id, 8);
  EXPECT_EQ(kept.back().id, 9);
  EXPECT_EQ(kept.back().name, "ScreenMove");
}

TEST_F(SoundManagerTest, MusicSwitchesAtOnceFromItsStart) {
  options().Option_BGM = 1;
  auto& s = sound();
  s.Initialized_Sound();
  EXPECT_EQ(s.current_BGM, 0);
  EXPECT_EQ(s.BGM->volume(), 0);  // music switched off in the options
  EXPECT_EQ(s.BGM->clip, "Main");
  auto plays = [&] { return engine::sound(*world).log().size(); };
  const auto before = plays();
  s.Change_BGM(2);
  EXPECT_EQ(s.current_BGM, 2);
  EXPECT_EQ(s.BGM->clip, "Night");
  EXPECT_EQ(plays(), before + 1);
  s.Change_BGM(2);  // again from its start
  EXPECT_EQ(plays(), before + 2);
  // A refused number leaves the current music as it was, so current_BGM stays 2.
  s.Change_BGM(3);
  EXPECT_EQ(s.current_BGM, 2);
  options().Option_BGM = 0;
  s.BGM_OnOff();
  EXPECT_EQ(s.BGM->volume(), 1);
  s.BGM_SpeedSet(1.5f);
  EXPECT_EQ(s.BGM->pitch(), 1.5);
}

TEST(SoundManagerData, ABrokenClipListKeepsTheNumbersAndSaysSo) {
  const auto dir = std::filesystem::temp_directory_path() / "pawspa_sound_list_test";
  std::filesystem::create_directories(dir / "Sound");
  // The first body isn't JSON at all; the second parses but has one music name and a number where
  // the effect list belongs.
  const char* bodies[] = {"not json", R"({"BGM": ["Night"], "SFX": 5})"};
  for (const char* body : bodies) {
    // The stream is a temporary, closed at the end of this statement, so the body is on disk
    // before the world below reads it.
    std::ofstream(dir / "Sound" / "SoundList.json") << body;
    engine::WorldOptions o;
    o.data_dir = dir;
    o.log_to_file = false;
    engine::World w(std::move(o));
    auto& s = w.create_object("SoundManager").add_component<SoundManager>();
    EXPECT_EQ(s.List_SFX.size(), kSfxNames.size());
    // "Main" and not "Night": a list that is partly usable isn't taken over in part, and the
    // built-in names stand.
    EXPECT_EQ(s.List_BGM[0].clip, "Main");
    EXPECT_TRUE(w.log().contains("sound list") || w.log().contains("not a JSON object")) << body;
    s.Change_BGM(0);
    s.SFX_Sound(0);
    EXPECT_EQ(s.effects_played(), 1);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pawspa::testing
