#pragma once
// The saved tables the managers count into: the table manager's, once it has made them. A world
// without them (the core's tests, which hold the start-up's values in memory) has nothing to
// count into; the call is then recorded in the call trace so those tests still see it.
#include <string>

#include "engine/core/world.h"

namespace pawspa {

class SavedTables;

SavedTables* saved_tables_of(engine::World& world, const std::string& call);

}  // namespace pawspa
