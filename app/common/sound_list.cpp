/*
 * Matches the clips the game names with files in the data folder, and measures those files to tell
 * which are missing or unreadable. sound_clip_files gathers one record a clip, calling
 * probe_sound_file, which picks the WAV or OGG reader by extension. The listing and the data check
 * both work from those records and differ in what they print. Problems travel as text, where an
 * empty string means the file reads, and the two reporting functions turn them into a result of 0
 * or 1.
 */
#include "common/sound_list.h"

#include <vorbis/vorbisfile.h>

#include <cctype>
#include <cstdint>

#include <fstream>
#include <iomanip>

#include "engine/sound/clip_files.h"
#include "engine/storage/resources.h"
#include "game/core/sound_clips.h"

namespace app {

namespace {

// Reads a little-endian number whatever the machine's own byte order: bytes 80 BB 00 00 (hex) give
// 48000. The top byte is widened first, because shifting 128 or more left by 24 does not fit a
// signed int.
std::uint32_t le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// A RIFF WAVE file: its "fmt " and "data" chunks give the length.
std::string probe_wav(const std::filesystem::path& path, double& seconds) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12) || std::string(head, head + 4) != "RIFF" ||
      std::string(head + 8, head + 12) != "WAVE")
    return "not a RIFF WAVE file";
  std::uint32_t byte_rate = 0;
  // Looks at no more than 64 chunks, so a file made of endless tiny chunks still ends the search.
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
    const std::uint32_t size = le32(chunk + 4);
    const std::string id(chunk, chunk + 4);
    if (id == "fmt ") {
      unsigned char fmt[16];
      // The 16 bytes are the part common to the fmt chunk's variants; the byte rate stands at
      // offset 8 in it.
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return "a short fmt chunk";
      byte_rate = le32(fmt + 8);
      // Skips what is left of the chunk plus the pad byte that RIFF puts after an odd size: a size
      // of 18 skips 2 bytes more.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (id == "data") {
      // Also keeps the division below from dividing by zero, when the fmt chunk comes late or
      // gives a rate of 0.
      if (byte_rate == 0) return "no format before the samples";
      // The length comes from the chunk's stated size, without reading samples: 192000 bytes at
      // 96000 bytes a second give 2 seconds.
      seconds = static_cast<double>(size) / byte_rate;
      return {};
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return "no samples";
}

// Once the file is open, each outcome goes through `problem` rather than an early return, so that
// ov_clear runs and closes it. `info` points into the open file's state and must be read before
// that.
std::string probe_ogg(const std::filesystem::path& path, double& seconds) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return "not an OGG Vorbis file";
  // Link -1 asks for the whole stream's length; an error comes back as a negative number, which
  // the test for no samples catches.
  const double total = ov_time_total(&vf, -1);
  const vorbis_info* info = ov_info(&vf, -1);
  std::string problem;
  if (total <= 0 || !info)
    problem = "no samples";
  else if (info->rate != 48000)
    problem = "sampled at " + std::to_string(info->rate) + " Hz, not 48000";
  else
    seconds = total;
  ov_clear(&vf);
  return problem;
}

}  // namespace

std::string probe_sound_file(const std::filesystem::path& path, double& seconds) {
  seconds = 0;
  std::string ext = path.extension().string();
  // Lower-cased so that ".WAV" counts as ".wav"; the cast is needed because tolower is undefined
  // for negative char values.
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".wav") return probe_wav(path, seconds);
  if (ext == ".ogg") return probe_ogg(path, seconds);
  return "neither OGG nor WAV";
}

std::vector<SoundClipFile> sound_clip_files(const std::filesystem::path& data_dir) {
  const engine::Resources res(data_dir);
  std::vector<SoundClipFile> out;
  for (const auto& clip : pawspa::sound_clip_names(res)) {
    SoundClipFile f{clip.kind, clip.name, engine::clip_file(res, clip.name), {}, 0};
    // A missing clip keeps an empty `broken`, so callers must test `file` first. The dereference
    // relies on clip_path finding a path whenever clip_file found a file.
    if (f.file) f.broken = probe_sound_file(*engine::clip_path(res, clip.name), f.seconds);
    out.push_back(std::move(f));
  }
  return out;
}

int list_sound(const std::filesystem::path& data_dir, std::ostream& out) {
  int missing = 0, broken = 0;
  const auto clips = sound_clip_files(data_dir);
  for (const auto& c : clips) {
    out << c.kind << '\t' << c.name << '\t';
    if (!c.file) {
      ++missing;
      out << "MISSING\t0\n";
    } else if (!c.broken.empty()) {
      ++broken;
      // The reason and the file share the third column, so a broken clip's line still has four
      // columns, like the others.
      out << "BROKEN: " << c.broken << " (" << *c.file << ")\t0\n";
    } else {
      out << *c.file << '\t' << std::fixed << std::setprecision(3) << c.seconds << std::defaultfloat << '\n';
    }
  }
  out << "sound: " << clips.size() << " clips, " << missing << " missing, " << broken << " broken\n";
  return missing + broken > 0 ? 1 : 0;
}

int check_sound_files(const std::filesystem::path& data_dir, std::ostream& out) {
  // A data folder without the sound list passes, as it makes no promise about clips.
  if (!engine::Resources(data_dir).exists("Sound/SoundList")) return 0;
  int problems = 0;
  for (const auto& c : sound_clip_files(data_dir)) {
    if (!c.file)
      out << "sound: no file for the " << c.kind << " clip " << c.name << '\n';
    else if (!c.broken.empty())
      out << "sound: " << *c.file << ": " << c.broken << '\n';
    else
      continue;
    ++problems;
  }
  if (problems) out << "data check: " << problems << " sound clips missing or broken\n";
  return problems ? 1 : 0;
}

}  // namespace app
