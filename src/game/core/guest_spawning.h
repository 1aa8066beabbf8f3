#pragma once
// What the game manager keeps of its guest arrivals: the draws a test or the driver may fix in
// advance, and a short log of the arrivals for the dump and the tests. Each spawn decision, each
// offline guest and each direct call of an ordinary guest leaves one record saying what was drawn,
// which branch it chose and what came of it (a guest kind, or "none" when nothing came).
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/geometry.h"

namespace pawspa {

// Fixed draws for the next decisions; each is used once and then cleared. Unset: the world's
// random source draws.
struct SpawnDraws {
  std::optional<int> decision;     // 0 to 99 of a spawn decision
  std::optional<int> special;      // position among the open special rows
  std::optional<int> boost_offer;  // 0 to 19 of the boost offer (0 shows it)
};

struct SpawnRecord {
  std::string source;             // "decision", "direct", "offline", "tutorial", "cricket"
  int draw = -1;                  // the 0-99 draw, -1 when none was drawn
  std::string branch;             // "ordinary", "bird", "special" (decisions only)
  std::string guest = "none";     // "ordinary", "tutorial" or the special kind that came
  int promote_type = 0;
  engine::Vec3 place;
};

class SpawnLog {
 public:
  static constexpr std::size_t kKept = 64;  // the newest records

  // Starts a record; arrivals until end() fill it.
  void begin(std::string source, std::string branch = {}, int draw = -1);
  void end() { open_ = false; }
  bool is_open() const { return open_; }
  SpawnRecord& current() { return records_.back(); }
  // A guest came: fills the open record.
  void arrived(std::string guest, int promote_type, const engine::Vec3& place);

  const std::deque<SpawnRecord>& records() const { return records_; }
  int total() const { return total_; }
  int arrivals() const { return arrivals_; }

 private:
  std::deque<SpawnRecord> records_;
  bool open_ = false;
  int total_ = 0;
  int arrivals_ = 0;
};

}  // namespace pawspa
