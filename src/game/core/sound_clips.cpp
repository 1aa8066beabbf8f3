/*
 * Gathers the names of the game's sound clips, joining the built-in music and effect tables with
 * the title screen's two names. Those come from defaults that an optional JSON resource may
 * override, and a missing resource is no error.
 */
#include "game/core/sound_clips.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/json_read.h"
#include "engine/storage/resources.h"
#include "game/core/sound_manager.h"

namespace pawspa {

TitleSoundNames read_title_sound_names(const engine::Resources& resources, engine::Log* log) {
  TitleSoundNames names;
  if (!resources.exists(kTitleSoundResource)) return names;
  const auto text = resources.load_text(kTitleSoundResource);
  // Text that cannot be loaded becomes a null value, which the object check below reports like
  // malformed content.
  const auto j = text ? engine::read_json(*text, engine::JsonLimits::shipped_data()).json : nlohmann::json();
  if (!j.is_object()) {
    if (log)
      log->warning(std::string(kTitleSoundResource) + " is not a JSON object; the title keeps its own clip names");
    return names;
  }
  // Each key stands alone: {"BGM": "a", "clip": 5} changes BGM and keeps the default clip.
  for (auto [key, field] : {std::pair{"BGM", &names.BGM}, std::pair{"clip", &names.clip}})
    if (auto it = j.find(key); it != j.end() && it->is_string() && !it->get<std::string>().empty())
      *field = it->get<std::string>();
  return names;
}

std::vector<SoundClipName> sound_clip_names(const engine::Resources& resources) {
  std::vector<SoundClipName> out;
  for (auto name : kBgmNames) out.push_back({"music", std::string(name)});
  for (auto name : kSfxNames) out.push_back({"effect", std::string(name)});
  const auto title = read_title_sound_names(resources, nullptr);
  // Added without a check for duplicates, so a title name already in the tables appears twice.
  out.push_back({"music", title.BGM});
  out.push_back({"effect", title.clip});
  return out;
}

}  // namespace pawspa
