/*
 * Tries a clip name against the possible folders and extensions through Resources, and gives the
 * match as a full path or as one relative to the data folder.
 */
#include "engine/sound/clip_files.h"

#include "engine/storage/resources.h"

namespace engine {

std::optional<std::filesystem::path> clip_path(const Resources& resources, std::string_view clip) {
  if (clip.empty()) return std::nullopt;
  // The folder is the outer loop, so an .ogg in the data root wins over a .wav in "Sound/".
  for (const char* folder : {"", "Sound/"})
    for (const char* ext : {".wav", ".ogg"})
      if (auto path = resources.resolve(std::string(folder) + std::string(clip), ext)) return path;
  return std::nullopt;
}

std::optional<std::string> clip_file(const Resources& resources, std::string_view clip) {
  const auto path = clip_path(resources, clip);
  if (!path) return std::nullopt;
  return path->lexically_relative(resources.data_dir()).generic_string();
}

}  // namespace engine
