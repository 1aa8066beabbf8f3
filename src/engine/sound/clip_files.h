#pragma once
// Where a sound clip's file lies: "<clip>.wav" or "<clip>.ogg" under the data folder, else the
// same under "Sound/" (names match without regard to case). The window's mixer, the sound
// listing and the dump all find a clip's file here.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources;

std::optional<std::filesystem::path> clip_path(const Resources& resources, std::string_view clip);
// The file relative to the data folder ("Sound/Main.ogg"), or nothing.
std::optional<std::string> clip_file(const Resources& resources, std::string_view clip);

}  // namespace engine
