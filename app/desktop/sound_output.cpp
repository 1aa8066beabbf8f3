/*
 * Plays one streamed music track and any number of numbered effect channels through SDL_mixer, and
 * turns every playback call into a no-op when the device did not open. Clip names go through
 * file_of() to a path; effects are then cached in chunks_, while music is loaded anew at each
 * start. channel_for() hands out the channel numbers that the effect methods take, so callers ask
 * it first. Failures are remembered, which keeps a missing clip from being searched for and logged
 * at each play.
 */
#include "desktop/sound_output.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/sound/clip_files.h"
#include "engine/storage/resources.h"

namespace desktop {

namespace {
// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside the range are clamped
// first.
int mixer_volume(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }
}  // namespace

SoundOutput::SoundOutput(const engine::Resources& resources, engine::Log& log, bool enabled)
    : resources_(resources), log_(log) {
  if (!enabled || !SDL_WasInit(SDL_INIT_AUDIO)) return;
  ogg_ = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
  if (!ogg_) log_.info(std::string("sound: the mixer reads no OGG files (") + Mix_GetError() + ")");
  // A failure here leaves open_ false, which is what the other methods test. Mix_Quit undoes the
  // Mix_Init above, since the destructor returns early in that case.
  if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.info(std::string("sound: no audio device (") + Mix_GetError() + "); playing silently");
    Mix_Quit();
    return;
  }
  open_ = true;
}

SoundOutput::~SoundOutput() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Music and chunks are freed here by hand because the members' own destructors run after this
  // body, when the mixer is already closed.
  music_.reset();
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

std::optional<std::filesystem::path> SoundOutput::file_of(const std::string& clip) {
  auto path = engine::clip_path(resources_, clip);
  if (!path && warned_.insert(clip).second)
    log_.warning("sound: no file for the clip " + clip + " (" + clip + ".ogg or .wav under " +
                 resources_.data_dir().string() + " or its Sound folder); it is silent");
  return path;
}

// A null result is cached too, so a clip that failed once is not tried again. With no device the
// null is stored without looking for a file.
Mix_Chunk* SoundOutput::chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
  ChunkPtr c;
  if (open_)
    if (auto path = file_of(clip)) {
      c.reset(Mix_LoadWAV(path->c_str()));
      if (!c) log_.warning("sound: cannot read " + path->string() + ": " + Mix_GetError() + "; it is silent");
    }
  return chunks_.emplace(clip, std::move(c)).first->second.get();
}

void SoundOutput::preload(const std::string& clip) { chunk(clip); }

bool SoundOutput::has_clip(const std::string& clip) { return chunk(clip) != nullptr; }

bool SoundOutput::play_music(const std::string& clip, bool loop, double volume) {
  if (!open_) return false;
  // The old track ends even if the new one fails. This also leaves music_ null, so the test below
  // sees only the new load.
  stop_music();
  if (silent_music_.contains(clip)) return false;
  const auto path = file_of(clip);
  if (path) music_.reset(Mix_LoadMUS(path->c_str()));
  if (!music_) {
    // Told once: a later start of the same track stays silent without a word.
    if (path) log_.warning("sound: cannot read " + path->string() + ": " + Mix_GetError() + "; it is silent");
    silent_music_.insert(clip);
    return false;
  }
  Mix_VolumeMusic(mixer_volume(volume));
  // Music counts how often to play, so once is 1; Mix_PlayChannel counts extra repeats, so once is
  // 0 there.
  if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) {
    log_.warning("sound: cannot play " + clip + ": " + Mix_GetError());
    music_.reset();
    return false;
  }
  music_clip_ = clip;
  return true;
}

void SoundOutput::stop_music() {
  if (!open_) return;
  Mix_HaltMusic();
  music_.reset();
  music_clip_.clear();
}

void SoundOutput::set_music_volume(double volume) {
  if (open_) Mix_VolumeMusic(mixer_volume(volume));
}

bool SoundOutput::music_playing() const { return open_ && music_ && Mix_PlayingMusic() != 0; }

int SoundOutput::channel_for(const std::string& pool, int player) {
  const auto key = std::make_pair(pool, player);
  if (auto it = channels_.find(key); it != channels_.end()) return it->second;
  // Numbers follow the order of first requests, 0, 1, 2 and so on, and entries are not removed, so
  // the map's size is the next free number.
  const int channel = static_cast<int>(channels_.size());
  channels_.emplace(key, channel);
  // Passing -1 only asks for the current count. With 8 channels open, channel 8 raises it to 16,
  // so the next seven need no further call.
  if (open_ && Mix_AllocateChannels(-1) <= channel) Mix_AllocateChannels(channel + 8);
  return channel;
}

bool SoundOutput::play_effect(int channel, const std::string& clip, bool loop, double volume) {
  // Negative numbers are refused because the mixer reads -1 as all channels when halting.
  if (!open_ || channel < 0) return false;
  // Halting before the lookup means a silent clip still cuts off what the channel played.
  Mix_HaltChannel(channel);
  Mix_Chunk* c = chunk(clip);
  if (!c) return false;
  Mix_Volume(channel, mixer_volume(volume));
  if (Mix_PlayChannel(channel, c, loop ? -1 : 0) != channel) {
    log_.warning("sound: cannot play " + clip + ": " + Mix_GetError());
    return false;
  }
  channel_clips_[channel] = clip;
  return true;
}

void SoundOutput::stop_effect(int channel) {
  if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

void SoundOutput::set_effect_volume(int channel, double volume) {
  if (open_ && channel >= 0) Mix_Volume(channel, mixer_volume(volume));
}

bool SoundOutput::effect_playing(int channel) const { return open_ && channel >= 0 && Mix_Playing(channel) != 0; }

std::string SoundOutput::effect_clip(int channel) const {
  const auto it = channel_clips_.find(channel);
  return it == channel_clips_.end() ? std::string{} : it->second;
}

void SoundOutput::set_paused(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace desktop
