#pragma once
// The driver's shortcut to a guest at a massage table: a free guest of the pool claims the table
// and lies down at once, with no walk in, reserves and is served with a chosen staff row, so that
// scripts can serve at every table without waiting for guests to walk. The guest is the pool's own
// (its reservation, retry, payment and leaving are the guest's own, and it goes back to the pool
// when it leaves).
#include <string>

namespace pawspa {

class Data_MassageTable;
class Guest_BehaviourTree;
class MassageManager;

namespace massage_table_guest {

// A guest of guest row `row` claims the free table at `position` and lies down: the tutorial's
// choice while the first-service chapter is open, else the skill choice. An error text or empty.
std::string Claim(MassageManager& room, int position, int row);
// The guest at the table reserves it (joins the reservation list).
std::string Reserve(MassageManager& room, int position);
// The service starts with staff row `staff`; a reserved guest leaves the reservation list.
std::string Serve(MassageManager& room, int position, int staff);

}  // namespace massage_table_guest
}  // namespace pawspa
