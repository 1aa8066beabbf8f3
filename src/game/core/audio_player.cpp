/*
 * Tracks playback by time alone: starting a clip stores its length and the unscaled clock time,
 * and isPlaying later compares the two.
 */
#include "game/core/audio_player.h"

namespace pawspa {

void AudioPlayer::Play() {
  if (!clip) return;
  playing_ = true;
  started_at_ = world().clock().unscaled_time();
  length_ = clip->seconds;
  last_clip_ = clip->name;
  ++plays_;
}

void AudioPlayer::PlayOneShot(const AudioClip& one_shot) {
  playing_ = true;
  started_at_ = world().clock().unscaled_time();
  length_ = one_shot.seconds;
  last_clip_ = one_shot.name;
  ++plays_;
}

bool AudioPlayer::isPlaying() const {
  if (!playing_) return false;
  if (loop) return true;
  // A 3 s clip at pitch 2 ends after 1.5 s; a zero or negative pitch counts as 1.
  const double rate = pitch > 0 ? pitch : 1;
  return world().clock().unscaled_time() - started_at_ < length_ / rate;
}

}  // namespace pawspa
