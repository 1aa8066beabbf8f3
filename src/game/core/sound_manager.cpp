/*
 * Binds the game's numbered music and effects to clip names and plays them on one music player and
 * a fixed pool of effect players. Waking fills the two clip tables first, since the preload reads
 * them, then takes the players from the engine's sound service. An effect request passes the
 * option check, the range check and the search for an idle player in that order, and each way out
 * leaves one entry in the world's SoundRecord. The music option acts on the volume only; it does
 * not stop the player.
 */
#include "game/core/sound_manager.h"

#include <nlohmann/json.hpp>

#include "engine/storage/json_read.h"
#include "game/player/json_option_data.h"

namespace pawspa {

namespace {

// Reads one list of the clip file: the clip names, which must be `expected`, in order. A wrong
// or missing entry keeps the expected name and is logged.
template <std::size_t N>
std::vector<std::string> read_clips(const nlohmann::json& list, const std::array<std::string_view, N>& expected,
                                    const char* what, engine::Log& log) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < N; ++i) {
    std::string name(expected[i]);
    // Null covers both a list that is not an array and one that is too short, so a missing list
    // logs each of its N entries instead of failing.
    const nlohmann::json* e = list.is_array() && i < list.size() ? &list[i] : nullptr;
    if (!e || !e->is_string() || e->get<std::string>() != name)
      log.error(std::string("sound list ") + what + " entry " + std::to_string(i) + " is not \"" + name + "\"");
    // The expected name goes in whatever the file says, so the result has N entries and a clip's
    // index equals its enum number.
    out.push_back(std::move(name));
  }
  if (list.is_array() && list.size() > N)
    log.error(std::string("sound list ") + what + " has " + std::to_string(list.size()) + " entries, not " +
              std::to_string(N));
  return out;
}

}  // namespace

void SoundManager::on_awake() {
  Load_ClipLists();
  auto& sound = engine::sound(world());
  BGM = &sound.music();
  BGM->loop = true;
  auto& pool = sound.pool(kEffectPool, kEffectPlayers);
  Effects.clear();
  for (std::size_t i = 0; i < pool.size(); ++i) Effects.push_back(&pool.player(i));
  std::vector<std::string> clips;
  for (const auto& e : List_SFX) clips.push_back(e.clip);
  sound.preload(clips);
}

void SoundManager::on_destroy() {
  // A manager that is not the world's instance leaves here, so it cannot stop the music or remove
  // the pool of the one that is.
  if (!is_instance()) return;
  // The music and the effect pool belong to the scene: they stop with it.
  BGM->stop();
  engine::sound(world()).remove_pool(kEffectPool);
  // These pointers lead to players of the pool just removed, so they must not outlive it.
  Effects.clear();
}

void SoundManager::Load_ClipLists() {
  auto& log = world().log();
  // value() throws on anything but an object, so the document starts as an empty one and is reset
  // to that after a failed read.
  nlohmann::json doc = nlohmann::json::object();
  if (auto text = world().resources().load_text(kClipListResource)) {
    doc = engine::read_json(*text, engine::JsonLimits::shipped_data()).json;
    if (doc.is_discarded() || !doc.is_object()) {
      log.error(std::string(kClipListResource) + " is not a JSON object");
      doc = nlohmann::json::object();
    }
  }
  const auto bgm = read_clips(doc.value("BGM", nlohmann::json()), kBgmNames, "BGM", log);
  const auto sfx = read_clips(doc.value("SFX", nlohmann::json()), kSfxNames, "SFX", log);
  List_BGM.clear();
  for (std::size_t i = 0; i < bgm.size(); ++i) List_BGM.push_back({static_cast<SoundLIst_BGM>(i), bgm[i]});
  List_SFX.clear();
  for (std::size_t i = 0; i < sfx.size(); ++i) List_SFX.push_back({static_cast<SoundLIst_SFX>(i), sfx[i]});
}

engine::AudioPlayer* SoundManager::Get_SFX_Soruces() const {
  for (auto* p : Effects)
    if (!p->is_playing()) return p;
  return nullptr;
}

void SoundManager::SFX_Sound(int id) {
  // A nonzero option means off. It is tested before the range, so an unknown number is recorded as
  // off while effects are silenced.
  if (Option().Option_SFX != 0) {
    note_request(id, EffectOutcome::off);
    return;
  }
  if (id < 0 || id >= static_cast<int>(List_SFX.size())) {
    world().log().warning("no sound effect " + std::to_string(id));
    note_request(id, EffectOutcome::unknown);
    return;
  }
  auto* player = Get_SFX_Soruces();
  // With no idle player the effect is dropped, not queued, and no playing effect is cut short for
  // it.
  if (!player) {
    ++effects_dropped_;
    note_request(id, EffectOutcome::busy);
    return;
  }
  player->play(List_SFX[static_cast<std::size_t>(id)].clip);
  ++effects_played_;
  note_request(id, EffectOutcome::played);
}

void SoundManager::note_request(int id, EffectOutcome outcome) {
  // Must be tested before i is used: an id of -1 becomes a huge index in the cast below.
  const bool known = id >= 0 && id < static_cast<int>(kSfxNames.size());
  const auto i = static_cast<std::size_t>(id);
  SoundRecord::of(world()).note_effect({engine::sound(world()).now(), id,
                                        known ? std::string(kSfxNames[i]) : std::string(),
                                        known && i < List_SFX.size() ? List_SFX[i].clip : std::string(), outcome});
}

void SoundManager::Initialized_Sound() {
  BGM_OnOff();
  current_BGM = -1;
  Change_BGM(0);
}

void SoundManager::Change_BGM(int num) {
  // A refused number leaves both current_BGM and the playing track as they were.
  if (num < 0 || num >= static_cast<int>(List_BGM.size())) {
    world().log().warning("no music " + std::to_string(num));
    return;
  }
  current_BGM = num;
  BGM->play(List_BGM[static_cast<std::size_t>(num)].clip);
}

void SoundManager::BGM_OnOff() { BGM->set_volume(Option().Option_BGM != 0 ? 0 : 1); }

void SoundManager::BGM_SpeedSet(float value) { BGM->set_pitch(value); }

Data_Option SoundManager::Option() const {
  auto* options = Json_OptionData::instance(world());
  return options ? options->OptionData : Data_Option{};
}

}  // namespace pawspa
