#pragma once
// The sound clips the game names and the files behind them: `pawspa-headless --list-sound`
// prints one line a clip, KIND<TAB>NAME<TAB>FILE<TAB>SECONDS (FILE relative to the data folder,
// or MISSING, or BROKEN: reason), then "sound: N clips, M missing, K broken".
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

struct SoundClipFile {
  std::string kind;  // "music" or "effect"
  std::string name;
  std::optional<std::string> file;  // relative to the data folder; none: missing
  std::string broken;               // why the file cannot be read ("": it reads)
  double seconds = 0;
};

// Reads an OGG Vorbis or WAV file's length; "" or the reason it cannot be read.
std::string probe_sound_file(const std::filesystem::path& path, double& seconds);

std::vector<SoundClipFile> sound_clip_files(const std::filesystem::path& data_dir);

// The listing; 1 when a clip is missing or broken, else 0.
int list_sound(const std::filesystem::path& data_dir, std::ostream& out);
// For --check-data: a data folder that ships the sound lists ships every clip of them. Prints
// one line a missing or broken clip; 1 when there is one.
int check_sound_files(const std::filesystem::path& data_dir, std::ostream& out);

}  // namespace app
