/*
 * Tracks which players are busy by comparing world time with an end time worked out when a clip
 * starts, so no mixer is needed to know when a sound is over. A play stores that end time, adds a
 * log entry and then goes to the backend if one is set. Effect pools pass each request to an idle
 * player and drop it when there is none. Players and pools keep a pointer or reference to their
 * Sound for clock, lengths, log and backend, so the Sound must outlive them.
 */
#include "engine/sound/sound.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/json_read.h"
#include "engine/core/service.h"
#include "engine/core/world.h"

namespace engine {

namespace {
constexpr double kDefaultClipLength = 1.0;
}

void AudioPlayer::play() {
  if (clip.empty()) return;
  playing_ = true;
  // A 3 s clip started at time 10 with pitch 1.5 ends at 12. A pitch of zero or less counts as 1
  // here, which also keeps the division valid.
  end_time_ = sound_->now() + sound_->clip_length(clip) / (pitch_ > 0 ? pitch_ : 1);
  sound_->record(*this);
  if (auto* b = sound_->backend()) b->play(channel_, number_, clip, volume_, pitch_, loop);
}

void AudioPlayer::stop() {
  if (!playing_) return;
  playing_ = false;
  if (auto* b = sound_->backend()) b->stop(channel_, number_);
}

// playing_ stays true when a clip runs out; the time test is what frees a one-shot player, while a
// looping one stays busy until stop().
bool AudioPlayer::is_playing() const { return playing_ && (loop || sound_->now() < end_time_); }

void AudioPlayer::set_volume(double v) {
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  if (auto* b = sound_->backend()) b->set_volume(channel_, number_, volume_);
}

void AudioPlayer::set_pitch(double p) {
  pitch_ = p;
  if (auto* b = sound_->backend()) b->set_pitch(channel_, number_, pitch_);
}

EffectPool::EffectPool(Sound& sound, std::string name, int size) : sound_(sound), name_(std::move(name)) {
  for (int i = 0; i < size; ++i) players_.push_back(std::make_unique<AudioPlayer>(sound, name_, i));
}

AudioPlayer* EffectPool::first_idle() {
  for (auto& p : players_)
    if (!p->is_playing()) return p.get();
  return nullptr;
}

bool EffectPool::play(const std::string& clip, double volume) {
  AudioPlayer* p = first_idle();
  if (!p) return false;
  // Callers can reach a pool's players and set loop themselves; left on, it would keep this player
  // from ever becoming idle by time.
  p->loop = false;
  // Set before play(), which hands the stored volume to both the log and the backend.
  p->set_volume(volume);
  p->play(clip);
  return true;
}

bool EffectPool::play_index(const std::vector<std::string>& clips, int index, double volume) {
  // The negative test comes first, since a negative index cast to size_t would turn into a huge
  // number.
  if (index < 0 || static_cast<std::size_t>(index) >= clips.size()) {
    sound_.log_warning("sound effect " + std::to_string(index) + " is not in the list of " +
                       std::to_string(clips.size()));
    return false;
  }
  return play(clips[static_cast<std::size_t>(index)], volume);
}

int EffectPool::playing_count() const {
  int n = 0;
  for (const auto& p : players_) n += p->is_playing() ? 1 : 0;
  return n;
}

Sound::Sound(World& world) : world_(world), music_(*this, "music", 0) {
  music_.loop = true;
  // Both files write into one map, so for a clip named in both the length from the second file
  // stands.
  load_clip_lengths("Sound/SoundList");
  load_clip_lengths("Sound/clip_lengths");
}

void Sound::load_clip_lengths(std::string_view resource) {
  if (!world_.resources().exists(resource)) return;
  auto text = world_.resources().load_text(resource);
  if (!text) return;
  const auto j = engine::read_json(*text, engine::JsonLimits::shipped_data()).json;
  if (!j.is_object()) {
    world_.log().warning(std::string(resource) + " is not a JSON object");
    return;
  }
  for (auto list = j.begin(); list != j.end(); ++list) {
    // { "clip": seconds } (the rendered set's own list of lengths)
    if (list.value().is_number() && list.value().get<double>() >= 0) {
      lengths_[list.key()] = list.value().get<double>();
      continue;
    }
    if (!list.value().is_array()) continue;
    for (const auto& e : list.value()) {
      // Each test guards the one after it, and a bad entry is skipped alone without losing the
      // rest of the list.
      if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("seconds") ||
          !e["seconds"].is_number() || e["seconds"].get<double>() < 0)
        continue;
      lengths_[e["name"].get<std::string>()] = e["seconds"].get<double>();
    }
  }
}

Sound& sound(World& world) { return ensure_service<Sound>(world); }

void Sound::preload(const std::vector<std::string>& clips) {
  for (const auto& clip : clips) {
    if (std::find(preloaded_.begin(), preloaded_.end(), clip) != preloaded_.end()) continue;
    preloaded_.push_back(clip);
    if (backend_) backend_->preload(clip);
  }
}

void Sound::set_backend(std::shared_ptr<AudioBackend> b) {
  backend_ = std::move(b);
  // Catches up on clips named before this backend existed; a null backend is allowed and turns
  // real playback off.
  if (backend_)
    for (const auto& clip : preloaded_) backend_->preload(clip);
}

EffectPool& Sound::pool(const std::string& name, int size) {
  auto& slot = pools_[name];
  // The size counts only on the first call for a name. A negative one becomes 0, giving a pool
  // that drops every play.
  if (!slot) slot = std::make_unique<EffectPool>(*this, name, size < 0 ? 0 : size);
  return *slot;
}

EffectPool* Sound::find_pool(std::string_view name) {
  auto it = pools_.find(name);
  return it == pools_.end() ? nullptr : it->second.get();
}

void Sound::remove_pool(std::string_view name) {
  // Destroys the pool with its players, so pointers and references obtained earlier become
  // invalid.
  if (auto it = pools_.find(name); it != pools_.end()) pools_.erase(it);
}

double Sound::clip_length(std::string_view clip) const {
  auto it = lengths_.find(clip);
  return it == lengths_.end() ? kDefaultClipLength : it->second;
}

double Sound::now() const { return world_.clock().unscaled_time(); }

void Sound::log_warning(const std::string& text) { world_.log().warning(text); }

void Sound::record(const AudioPlayer& p) { log_.push_back({now(), p.channel(), p.number(), p.clip, p.volume(), p.loop}); }

}  // namespace engine
