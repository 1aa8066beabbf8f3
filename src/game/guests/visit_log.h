#pragma once
// A record of what served guests left behind, for the headless dump and the tests: every payment
// drop (kind, worth, look, seat, where it came to rest, or credited at once for want of a free
// pick-up) and every departure (the guest, how it left, the walks it took, the reports it
// counted, the wig it bought). One per world; the oldest entries go past a limit.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class World;
}

namespace pawspa {

struct DropEntry {
  std::string kind;  // "apple", "churu" or "wool"
  int value = 0;
  int look = 0;      // apples: 0 plain, 1 boosted, 2 littered
  std::string seat;  // "table K", "chair K" or "stand"
  engine::Vec3 landing;
  bool credited = false;  // no free pick-up: credited at once
};

struct DepartureEntry {
  int serial = 0;
  std::string guest;
  std::string how;  // "massage", "hair", "cancel", "cancel_hair", "shop_exit"
  std::vector<std::string> walks;
  std::vector<int> reports;
  int wig = -1;     // the wig bought at the stand, -1 none
  bool gone = false;  // back in the pool
};

class VisitLog {
 public:
  static constexpr std::size_t kMaxEntries = 200;

  static VisitLog& of(engine::World& world);

  void add_drop(DropEntry e);
  // A new departure of `guest`; returns its serial.
  int begin_departure(const std::string& guest, const std::string& how);
  // The departure of that serial, or nullptr once it has aged out (or for serial 0).
  DepartureEntry* departure(int serial);

  const std::deque<DropEntry>& drops() const { return drops_; }
  const std::deque<DepartureEntry>& departures() const { return departures_; }
  // Guests that left served (a massage or a cut) in this run, however many aged out.
  int served() const { return served_; }
  void clear() {
    drops_.clear();
    departures_.clear();
  }

 private:
  std::deque<DropEntry> drops_;
  std::deque<DepartureEntry> departures_;
  int next_serial_ = 1;
  int served_ = 0;
};

}  // namespace pawspa
