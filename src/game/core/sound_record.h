#pragma once
// What the effect players were asked to play, kept for the whole run across scenes: the main
// scene's requests and the title click's, each with its time and clip.
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class World;
}

namespace pawspa {

class SoundRecord {
 public:
  enum class Outcome { played, off, busy, unknown };
  struct Effect {
    double time = 0;  // unscaled world time
    int id = 0;
    std::string name;  // the list name of the number ("" for an unknown number)
    std::string clip;  // the clip played or asked for ("" for an unknown number)
    Outcome outcome = Outcome::played;
  };
  static constexpr std::size_t kKept = 100;

  static SoundRecord& of(engine::World& world);
  static const char* outcome_name(Outcome o);

  // The last kKept requests of each pool, oldest first.
  const std::deque<Effect>& effects() const { return effects_; }
  const std::deque<Effect>& title_effects() const { return title_effects_; }
  void note_effect(Effect e) { keep(effects_, std::move(e)); }
  void note_title_effect(Effect e) { keep(title_effects_, std::move(e)); }

 private:
  static void keep(std::deque<Effect>& list, Effect e);
  std::deque<Effect> effects_;
  std::deque<Effect> title_effects_;
};

// The dump's view: each clip's file relative to the data folder (null when it has none), looked
// up once a clip.
class ClipFiles {
 public:
  explicit ClipFiles(engine::World& world) : world_(world) {}
  nlohmann::ordered_json file(const std::string& clip);
  // Entries with time, id, name, clip, file and outcome.
  nlohmann::ordered_json effects(const std::deque<SoundRecord::Effect>& list);

 private:
  engine::World& world_;
  std::map<std::string, nlohmann::ordered_json> known_;
};

}  // namespace pawspa
