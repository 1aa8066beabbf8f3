#pragma once
// The driver's stand-in guest at a massage table, until guests walk in by themselves: it plays
// the guest behaviour's side toward the table (claim and lie down, reserve, be served) through
// the real table operations, so that scripts can serve at every table. One guest object per
// table, made at its first use under the massage room and reused; its callbacks are the guest
// behaviour's recording stand-ins.
#include <string>

namespace pawspa {

class Data_MassageTable;
class Guest_BehaviourTree;
class MassageManager;

namespace massage_stand_in {

// A guest of guest row `row` claims the free table at `position` and lies down: the tutorial's
// choice while the first-service chapter is open, else the skill choice. An error text or empty.
std::string Claim(MassageManager& room, int position, int row);
// The guest at the table reserves it (joins the reservation list).
std::string Reserve(MassageManager& room, int position);
// The service starts with staff row `staff`; a reserved guest leaves the reservation list.
std::string Serve(MassageManager& room, int position, int staff);

}  // namespace massage_stand_in
}  // namespace pawspa
