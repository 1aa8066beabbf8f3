#pragma once
// The saved tables the managers count into: the table manager's, once it has made them. A world
// without them (a scene torn down after the table manager went) has nothing to count into.
#include "engine/core/world.h"

namespace pawspa {

class SavedTables;

SavedTables* saved_tables_of(engine::World& world);

}  // namespace pawspa
