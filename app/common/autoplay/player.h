#pragma once
// The auto-player's choices: what a new player taps next, read from the game's dump sections.
// It draws from its own random stream, never from the game's.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/section_reader.h"
#include "engine/core/world.h"

namespace autoplay {

using Json = nlohmann::ordered_json;

struct Choice {
  std::string line;   // a driver line: tap, press, drag, swipe, key, "tutorial next" or "ad ..."
  std::string claim;  // a quest or reward it claims ("" when none)
  bool ad = false;    // it asked for an ad
};

class Player {
 public:
  Player(std::uint64_t seed, double ads_chance);

  // What it sees: the dump's popups and the sections it decides by (the layout while a round of
  // the menus runs).
  Json look(engine::World& world, app::SectionReader& sections) const;
  // The reaction delay before an input, in whole frames (1 to 3 s).
  int reaction_frames();
  // The next input for what it sees at play time `t`, or none.
  std::optional<Choice> choose(engine::World& world, const Json& seen, double t);
  // The input it gave at play time `t` (a tap repeated without effect is left alone a while).
  void gave(const std::string& line, double t);
  // Whether it is about to leave: collects the counter, then presses Escape and the exit confirm.
  std::optional<Choice> choose_leaving(const Json& seen);

 private:
  bool chance(double p);
  // The popup on top closed while it leaves: its close button, else its plain handling.
  Choice dismiss(const Json& seen);
  std::optional<Choice> tutorial(const Json& seen);
  std::optional<Choice> popup(const Json& seen);
  std::optional<Choice> floor(engine::World& world, const Json& seen, double t);
  // The promote button, while a table is free and nobody waits (`finished`: the opening is over).
  std::optional<Choice> promote(const Json& seen, bool finished);
  std::optional<Choice> round(const Json& seen, double t);
  std::optional<Choice> quests(const Json& seen);
  std::optional<Choice> facility(const Json& seen);
  std::optional<Choice> staff(const Json& seen);
  // The rounds of the staff, the skills, the counter, the quest lines and the salon (rounds.cpp).
  std::optional<Choice> rest(const Json& seen);
  std::optional<Choice> hire(const Json& seen);
  std::optional<Choice> skills(const Json& seen);
  std::optional<Choice> counter(const Json& seen);
  std::optional<Choice> salon(const Json& seen);
  std::optional<Choice> quest_lines(const Json& seen);
  std::optional<Choice> to_massage_room(const Json& seen) const;
  std::optional<Choice> task(const std::string& name, const Json& seen);
  // Whether buying that shop tile's category is a new seat: a table, cushion or chair not bought.
  static bool seat_tile(const Json& seen, int id);
  // Saving for the salon: six tables stand and the salon is not open.
  bool saving(const Json& seen) const;
  // What it may spend on anything but the salon while it saves.
  double budget(const Json& seen) const;

  // What it remembers of a shop tile's next variant: its price and the honor it needs.
  struct Offer {
    double price = 0, honor = 0, per_minute = 0;
    bool seat = false;
  };

  std::mt19937_64 rng_;
  double ads_chance_;
  double next_round_ = 60;
  std::vector<std::string> tasks_;  // the round's tasks left, the one running first
  int task_step_ = 0;
  int task_waits_ = 0;
  std::map<std::string, Offer> offers_;  // by tile path
  std::map<std::string, bool> seat_tiles_;  // the tiles whose purchase is a new seat
  std::string opened_;                      // the tile whose detail panel it opened last
  std::map<int, double> skill_prices_;      // what a skill it looked at costs to learn
  bool goal_given_ = false;                 // the task's purpose input was given
  double next_rest_ = 0;                    // when it looks for a tired staff member again
  bool counter_taken_ = false;              // the counter collected while it leaves
  bool leaving_ = false;                    // it is closing the game
  int task_row_ = -1;                       // the staff row or skill the task is about
  bool hire_hair_ = false;                  // the hire task is for a salon chair
  bool seat_bought_ = false;                // the shop closed on a new seat's purchase
  int seats_bought_ = 0;                    // new seats bought in this round
  double skill_honor_ = -1;                 // the honor when it last opened the skill board
  std::vector<std::string> tiles_;       // the tiles the facility task still looks at
  double business_price_ = 0;            // the cheapest business hire it saw and could not pay
  std::string tab_for_;                  // the tile it last switched the shop's tab for
  std::string ad_decided_;               // the offer it decided on, so one offer is drawn once
  bool ad_yes_ = false;
  std::string last_line_;
  int repeats_ = 0;
  double last_t_ = 0;
  std::map<std::string, double> ignored_;  // taps left alone, until that play time
};

}  // namespace autoplay
