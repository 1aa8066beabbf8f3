/*
 * Keeps a bounded history of payment drops and departures for each world, created on first use.
 */
#include "game/guests/visit_log.h"

#include <memory>

#include "engine/core/world.h"

namespace pawspa {

VisitLog& VisitLog::of(engine::World& world) {
  if (auto* t = world.service<VisitLog>()) return *t;
  auto made = std::make_shared<VisitLog>();
  world.provide<VisitLog>(made);
  return *made;
}

void VisitLog::add_drop(DropEntry e) {
  if (drops_.size() >= kMaxEntries) drops_.pop_front();
  drops_.push_back(std::move(e));
}

int VisitLog::begin_departure(const std::string& guest, const std::string& how) {
  if (departures_.size() >= kMaxEntries) departures_.pop_front();
  DepartureEntry e;
  e.serial = next_serial_++;
  // Counted separately, so the total survives entries being dropped.
  if (how == "massage" || how == "hair") ++served_;
  e.guest = guest;
  e.how = how;
  departures_.push_back(std::move(e));
  return departures_.back().serial;
}

// Searches from the newest entry back. The pointer holds only until that entry is dropped or the
// log is cleared.
DepartureEntry* VisitLog::departure(int serial) {
  for (auto it = departures_.rbegin(); it != departures_.rend(); ++it)
    if (it->serial == serial) return &*it;
  return nullptr;
}

}  // namespace pawspa
