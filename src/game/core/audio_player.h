#pragma once
// An audio source on a scene object: one clip, volume, pitch, looping. Headless, nothing is heard:
// the player keeps what it plays and for how long, so "is playing" follows the clip's length on
// the world's real-time clock. The engine's sound model replaces this when it lands.
#include <string>

#include "engine/world.h"

namespace pawspa {

struct AudioClip {
  std::string name;
  double seconds = 1;  // length at pitch 1
};

class AudioPlayer final : public engine::Component {
 public:
  // Plays `clip` (the player's own clip when null) from its start.
  void Play();
  // Plays a clip once on top of the player's settings.
  void PlayOneShot(const AudioClip& one_shot);
  void Stop() { playing_ = false; }
  bool isPlaying() const;

  const AudioClip* clip = nullptr;
  double volume = 1;
  double pitch = 1;
  bool loop = false;

  int plays() const { return plays_; }
  const std::string& last_clip() const { return last_clip_; }

 private:
  bool playing_ = false;
  double started_at_ = 0;
  double length_ = 0;
  int plays_ = 0;
  std::string last_clip_;
};

}  // namespace pawspa
