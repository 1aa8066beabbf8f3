#pragma once
// Every sound clip the game names: the music and effects of the main scene's lists (in the order
// of their numbers) and the title's music and click, whose names "Sound/TitleSound" gives
// ({ "BGM": ..., "clip": ... }).
#include <string>
#include <vector>

namespace engine {
class Log;
class Resources;
}  // namespace engine

namespace pawspa {

struct TitleSoundNames {
  std::string BGM = "Sound/Title/BGM";
  std::string clip = "Sound/Title/Click";
};
inline constexpr const char* kTitleSoundResource = "Sound/TitleSound";

// The title's names; a missing resource keeps the defaults, a broken one too (logged when `log`).
TitleSoundNames read_title_sound_names(const engine::Resources& resources, engine::Log* log);

struct SoundClipName {
  std::string kind;  // "music" or "effect"
  std::string name;  // as the game plays it: "Main", "Touch", "Sound/Title/BGM"
};
// Main, Ad, Night, the 35 effects, then the title's music and click.
std::vector<SoundClipName> sound_clip_names(const engine::Resources& resources);

}  // namespace pawspa
