#pragma once
// The auto-player's choices: what a new player taps next, read from the game's dump sections.
// It draws from its own random stream, never from the game's.
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

#include "common/section_reader.h"
#include "engine/core/world.h"

namespace autoplay {

using Json = nlohmann::ordered_json;

// What the player sees: the dump's popups and the sections it decides by.
Json look(engine::World& world, app::SectionReader& sections);

struct Choice {
  std::string line;  // a driver line: tap, press, drag, swipe, key, "tutorial next" or "ad ..."
  std::string claim;  // a quest or reward it claims ("" when none)
  bool ad = false;    // it asked for an ad
};

class Player {
 public:
  Player(std::uint64_t seed, double ads_chance);

  // The reaction delay before an input, in whole frames (1 to 3 s).
  int reaction_frames();
  // The next input for what it sees at play time `t`, or none.
  std::optional<Choice> choose(engine::World& world, const Json& seen, double t);
  // Whether it is about to leave: collects the counter, then presses Escape and the exit confirm.
  std::optional<Choice> choose_leaving(const Json& seen);

 private:
  bool chance(double p);
  std::optional<Choice> tutorial(const Json& seen);
  std::optional<Choice> popup(const Json& seen);
  std::optional<Choice> floor(engine::World& world, const Json& seen);
  std::optional<Choice> promote(const Json& seen);
  std::optional<Choice> round(const Json& seen, double t);

  std::mt19937_64 rng_;
  double ads_chance_;
  double next_round_ = 60;
  int round_step_ = -1;  // the management round's step while one runs
  std::string ad_decided_;  // the offer it decided on, so one offer is drawn once
  bool ad_yes_ = false;
};

}  // namespace autoplay
