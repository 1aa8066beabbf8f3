#pragma once
// Sound through SDL2_mixer: clips are WAV or OGG files under data/ named after the clip
// ("<name>.wav" or "<name>.ogg", else the same under "Sound/"); a clip without a file, or with one
// the mixer cannot read, is silent, and the log says so once. Effects are decoded whole when a
// scene's sound player asks for them (preload), the music streams from its file.
// One music track streams at a time (a new one replaces it); every effect player of the engine has
// its own mixer channel, so a pool never plays more at once than it has players.
#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace engine {
class Resources;
class Log;
}  // namespace engine

namespace desktop {

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct MusicFree {
  void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

class SoundOutput {
 public:
  // Opens the default device through the mixer; with `enabled` false (or no device) everything
  // is silent.
  SoundOutput(const engine::Resources& resources, engine::Log& log, bool enabled);
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool open() const { return open_; }

  // The music track: false when nothing plays (no device, no file, unreadable file).
  bool play_music(const std::string& clip, bool loop, double volume);
  void stop_music();
  void set_music_volume(double volume);
  bool music_playing() const;
  const std::string& music_clip() const { return music_clip_; }

  // The mixer channel of one effect player of a pool (the same one every time).
  int channel_for(const std::string& pool, int player);
  // Plays a clip on the channel, replacing what it played; false when nothing plays.
  bool play_effect(int channel, const std::string& clip, bool loop, double volume);
  void stop_effect(int channel);
  void set_effect_volume(int channel, double volume);
  bool effect_playing(int channel) const;
  // The clip a channel plays or last played (empty: none).
  std::string effect_clip(int channel) const;

  // Whether a file exists for the clip and the mixer reads it (it is loaded once).
  bool has_clip(const std::string& clip);
  // Decodes an effect clip now, so that its first play does not wait for the file.
  void preload(const std::string& clip);
  // Whether the clip was decoded (or found to have no readable file) already.
  bool decoded(const std::string& clip) const { return chunks_.contains(clip); }
  // Pauses everything while the app is in the background.
  void set_paused(bool paused);

 private:
  std::optional<std::filesystem::path> file_of(const std::string& clip);
  Mix_Chunk* chunk(const std::string& clip);

  const engine::Resources& resources_;
  engine::Log& log_;
  bool open_ = false;
  bool ogg_ = false;
  std::map<std::string, ChunkPtr> chunks_;  // null: no readable file
  std::set<std::string> warned_;            // clips whose missing file was told
  std::set<std::string> silent_music_;      // tracks without a readable file
  MusicPtr music_;
  std::string music_clip_;
  std::map<std::pair<std::string, int>, int> channels_;
  std::map<int, std::string> channel_clips_;
};

}  // namespace desktop
