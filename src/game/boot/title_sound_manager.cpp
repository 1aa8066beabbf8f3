/*
 * Plays the title music and the button click. Waking reads the clip names, collects the effect
 * players from the engine's shared pool and preloads the click; the music starts later through
 * Initialized_Sound. In both option switches 0 means on and any other value means off.
 */
#include "game/boot/title_sound_manager.h"

#include <algorithm>

#include "game/core/sound_clips.h"
#include "game/core/sound_record.h"
#include "game/player/json_option_data.h"

namespace pawspa {

namespace {

Data_Option options(engine::World& w) {
  auto* o = Json_OptionData::instance(w);
  return o ? o->OptionData : Data_Option{};
}

}  // namespace

void TitleSoundManager::make_players() {
  load_names();
  auto& pool = engine::sound(world()).pool(kEffectPool, kEffectPlayers);
  Effects.clear();
  for (std::size_t i = 0; i < pool.size(); ++i) Effects.push_back(&pool.player(i));
  engine::sound(world()).preload({clip});
}

void TitleSoundManager::load_names() {
  const auto names = read_title_sound_names(world().resources(), &world().log());
  BGM = names.BGM;
  clip = names.clip;
}

// Acts only in the loading scene; in the title scene Init_Title starts the music, once the options
// are loaded.
void TitleSoundManager::start() {
  if (is_instance() && world().scenes().active_scene() == "Loading") Initialized_Sound();
}

engine::AudioPlayer* TitleSoundManager::Get_SFX_Soruces() const {
  for (auto* p : Effects)
    if (!p->is_playing()) return p;
  return nullptr;
}

// Every outcome is noted in SoundRecord, including clicks dropped because effects are off or no
// player is idle. With players 0 and 1 busy, the click goes to player 2 and 2 is returned.
int TitleSoundManager::SFX_Sound() {
  const auto note = [&](SoundRecord::Outcome o) {
    SoundRecord::of(world()).note_title_effect({engine::sound(world()).now(), 0, "Click", clip, o});
  };
  if (options(world()).Option_SFX != 0) {
    note(SoundRecord::Outcome::off);
    return -1;
  }
  engine::AudioPlayer* p = Get_SFX_Soruces();
  if (!p) {
    note(SoundRecord::Outcome::busy);
    return -1;
  }
  p->loop = false;
  p->play(clip);
  ++clicksPlayed;
  note(SoundRecord::Outcome::played);
  return static_cast<int>(std::find(Effects.begin(), Effects.end(), p) - Effects.begin());
}

bool TitleSoundManager::bgm_playing() const {
  const auto& music = engine::sound(world()).music();
  // The clip is compared too, because the engine's music player is shared and may be playing
  // something else.
  return music.clip == BGM && music.is_playing();
}

void TitleSoundManager::Initialized_Sound() {
  auto& music = engine::sound(world()).music();
  // Set before the early return, so a changed switch also reaches music that is already playing.
  music.set_volume(options(world()).Option_BGM != 0 ? 0 : 1);
  if (bgm_playing()) return;
  music.loop = true;
  music.play(BGM);
}

}  // namespace pawspa
