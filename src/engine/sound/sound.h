#pragma once
// Sound: one music player and pools of effect players. Clips are names; a clip's length comes
// from "Sound/clip_lengths" ({ clip: seconds }, written with the rendered clips) or from lists of
// { "name": clip, "seconds": length } in "Sound/SoundList" (default 1 s), so that headless
// players know when they stop. Every play is recorded in a log; a backend (the desktop
// program's mixer) really plays when one is set.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // `channel` is "music" or a pool's name; `player` the player's number within it.
  virtual void play(const std::string& channel, int player, const std::string& clip, double volume, double pitch,
                    bool loop) = 0;
  virtual void stop(const std::string& channel, int player) = 0;
  virtual void set_volume(const std::string& channel, int player, double volume) = 0;
  virtual void set_pitch(const std::string& channel, int player, double pitch) = 0;
  // Makes an effect clip ready to play at once (decoded ahead of its first play).
  virtual void preload(const std::string& /*clip*/) {}
};

struct SoundPlay {
  double time = 0;  // unscaled world time
  std::string channel;
  int player = 0;
  std::string clip;
  double volume = 1;
  bool loop = false;
};

class Sound;

class AudioPlayer {
 public:
  AudioPlayer(Sound& sound, std::string channel, int number) : sound_(&sound), channel_(std::move(channel)), number_(number) {}
  std::string clip;
  bool loop = false;

  void play();  // plays `clip` from its start
  void play(std::string clip_name) {
    clip = std::move(clip_name);
    play();
  }
  void stop();
  bool is_playing() const;
  double volume() const { return volume_; }
  void set_volume(double v);
  double pitch() const { return pitch_; }
  void set_pitch(double p);
  const std::string& channel() const { return channel_; }
  int number() const { return number_; }

 private:
  Sound* sound_;
  std::string channel_;
  int number_;
  double volume_ = 1, pitch_ = 1;
  bool playing_ = false;
  double end_time_ = 0;
};

class EffectPool {
 public:
  EffectPool(Sound& sound, std::string name, int size);
  const std::string& name() const { return name_; }
  std::size_t size() const { return players_.size(); }
  AudioPlayer& player(std::size_t i) { return *players_[i]; }
  // The first player that is not playing, or nullptr.
  AudioPlayer* first_idle();
  // Plays a clip once on the first idle player; false (dropped) when all are playing.
  bool play(const std::string& clip, double volume = 1);
  // A clip by index from an ordered list; an index outside the list is dropped (logged).
  bool play_index(const std::vector<std::string>& clips, int index, double volume = 1);
  int playing_count() const;

 private:
  Sound& sound_;
  std::string name_;
  std::vector<std::unique_ptr<AudioPlayer>> players_;
};

class Sound {
 public:
  explicit Sound(World& world);
  AudioPlayer& music() { return music_; }
  // Makes (or returns) the pool of that name; an existing pool keeps its size.
  EffectPool& pool(const std::string& name, int size);
  EffectPool* find_pool(std::string_view name);
  void remove_pool(std::string_view name);

  double clip_length(std::string_view clip) const;
  void set_clip_length(std::string clip, double seconds) { lengths_[std::move(clip)] = seconds; }
  // Reads clip lengths from a resource like "Sound/clip_lengths" or "Sound/SoundList".
  void load_clip_lengths(std::string_view resource);

  // Effect clips a scene's sound player will play: the backend decodes them now (and a backend
  // set later, when it is set), not at their first play.
  void preload(const std::vector<std::string>& clips);
  void set_backend(std::shared_ptr<AudioBackend> b);
  AudioBackend* backend() const { return backend_.get(); }
  const std::vector<SoundPlay>& log() const { return log_; }
  void clear_log() { log_.clear(); }
  double now() const;

 private:
  friend class AudioPlayer;
  friend class EffectPool;
  void record(const AudioPlayer& p);
  void log_warning(const std::string& text);

  World& world_;
  AudioPlayer music_;
  std::map<std::string, std::unique_ptr<EffectPool>, std::less<>> pools_;
  std::map<std::string, double, std::less<>> lengths_;
  std::vector<std::string> preloaded_;
  std::shared_ptr<AudioBackend> backend_;
  std::vector<SoundPlay> log_;
};

Sound& sound(World& world);

}  // namespace engine
