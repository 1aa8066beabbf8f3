#include "game/core/sound_manager.h"

#include <nlohmann/json.hpp>

#include "game/core/boot_layer.h"

namespace pawspa {

namespace {

constexpr double kDefaultClipSeconds = 1.0;

// Reads one list of the clip file: [{"name": ..., "seconds": ...}, ...] whose names must be
// `expected`, in order. Unknown or missing entries keep the expected name and a default length.
template <std::size_t N>
std::vector<AudioClip> read_clips(const nlohmann::json& list, const std::array<std::string_view, N>& expected,
                                  const char* what, engine::Log& log) {
  std::vector<AudioClip> out;
  for (std::size_t i = 0; i < N; ++i) {
    AudioClip c{std::string(expected[i]), kDefaultClipSeconds};
    const nlohmann::json* e = list.is_array() && i < list.size() ? &list[i] : nullptr;
    if (!e || !e->is_object() || !e->contains("name") || (*e)["name"] != c.name) {
      log.error(std::string("sound list ") + what + " entry " + std::to_string(i) + " is not \"" + c.name + "\"");
    } else if (auto s = e->find("seconds"); s != e->end() && s->is_number() && s->get<double>() > 0) {
      c.seconds = s->get<double>();
    }
    out.push_back(std::move(c));
  }
  if (list.is_array() && list.size() > N)
    log.error(std::string("sound list ") + what + " has " + std::to_string(list.size()) + " entries, not " +
              std::to_string(N));
  return out;
}

}  // namespace

void SoundManager::on_awake() {
  Load_ClipLists();
  auto& w = world();
  if (!BGM) {
    auto& music = w.create_object("BGM", &object());
    BGM = &music.add_component<AudioPlayer>();
    BGM->loop = true;
  }
  if (!Panel_SFX) Panel_SFX = &w.create_object("Panel_SFX", &object());
  Effects.clear();
  for (int i = 0; i < kEffectPlayers; ++i) {
    auto& player = w.create_object("SFX_" + std::to_string(i), Panel_SFX);
    Effects.push_back(&player.add_component<AudioPlayer>());
  }
}

void SoundManager::Load_ClipLists() {
  auto& log = world().log();
  nlohmann::json doc = nlohmann::json::object();
  if (auto text = world().resources().load_text(kClipListResource)) {
    doc = nlohmann::json::parse(*text, nullptr, false);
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

AudioPlayer* SoundManager::Get_SFX_Soruces() const {
  for (auto* p : Effects)
    if (!p->isPlaying()) return p;
  return nullptr;
}

void SoundManager::SFX_Sound(int id) {
  if (boot_layer(world()).Option_SFX() != 0) return;
  if (id < 0 || id >= static_cast<int>(List_SFX.size())) {
    world().log().warning("no sound effect " + std::to_string(id));
    return;
  }
  auto* player = Get_SFX_Soruces();
  if (!player) {
    ++effects_dropped_;
    return;
  }
  player->PlayOneShot(List_SFX[static_cast<std::size_t>(id)].clip);
  ++effects_played_;
}

void SoundManager::Initialized_Sound() {
  BGM_OnOff();
  current_BGM = -1;
  Change_BGM(0);
}

void SoundManager::Change_BGM(int num) {
  if (num < 0 || num >= static_cast<int>(List_BGM.size())) {
    world().log().warning("no music " + std::to_string(num));
    return;
  }
  current_BGM = num;
  BGM->clip = &List_BGM[static_cast<std::size_t>(num)].clip;
  BGM->Play();
}

void SoundManager::BGM_OnOff() { BGM->volume = boot_layer(world()).Option_BGM() != 0 ? 0 : 1; }

void SoundManager::BGM_SpeedSet(float value) { BGM->pitch = value; }

}  // namespace pawspa
