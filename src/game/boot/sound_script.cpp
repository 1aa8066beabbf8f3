/*
 * Gives the headless driver a dump section and a command for sound. The section reads the title
 * scene's player and the clip files behind its names; the command plays a title click or passes a
 * number to the game's SoundManager. Both look their managers up on each call, so they work in
 * whichever scene is active.
 */
#include "game/boot/sound_script.h"

#include <charconv>

#include "game/boot/title_sound_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_record.h"

namespace pawspa {

namespace {

nlohmann::ordered_json title_sound_section(engine::World& w) {
  nlohmann::ordered_json d;
  auto* t = TitleSoundManager::instance(w);
  ClipFiles files(w);
  d["present"] = t != nullptr;
  if (t) {
    d["music"] = {{"clip", t->BGM}, {"file", files.file(t->BGM)}, {"playing", t->bgm_playing()}};
    d["click"] = {{"clip", t->clip}, {"file", files.file(t->clip)}};
    auto players = nlohmann::ordered_json::array();
    for (const auto* p : t->Effects) players.push_back({{"clip", p->clip}, {"playing", p->is_playing()}});
    d["players"] = std::move(players);
    d["clicksPlayed"] = t->clicksPlayed;
  }
  // Stands outside the player check, so recorded effects are still listed in a scene without a
  // title player.
  d["effects"] = files.effects(SoundRecord::of(w).title_effects());
  return d;
}

// The whole text must be one number: "12" passes, while "12x", an empty text, "+5" and a value too
// large for int fail.
bool parse_int(const std::string& text, int& out) {
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// An empty result means the command was carried out; other text tells the caller why it was not.
std::string sound_command(engine::World& w, const engine::ScriptLine& l) {
  const std::string& what = l.args[0];
  if (what == "title-click") {
    auto* t = TitleSoundManager::instance(w);
    if (!t) return "no title sound player in this scene";
    t->SFX_Sound();
    return {};
  }
  if (what != "sfx" && what != "bgm") return "sound sfx ID | sound bgm N | sound title-click";
  int n = 0;
  if (l.args.size() < 2 || !parse_int(l.args[1], n)) return "sound " + what + " needs a whole number";
  auto* s = SoundManager::instance(w);
  if (!s) return "no sound manager in this scene";
  if (what == "sfx")
    s->SFX_Sound(n);
  else
    s->Change_BGM(n);
  return {};
}

}  // namespace

void register_sound_script(engine::World& world) {
  world.dump_sections().add("title_sound", title_sound_section);
  world.script_commands().add("sound", "sound sfx ID | sound bgm N | sound title-click", 1, 2, sound_command);
}

}  // namespace pawspa
