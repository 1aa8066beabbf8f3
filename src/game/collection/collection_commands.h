#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The driver's book commands ("book open|prev|next|close", "book tap guest|business|massage|hair
// K", "info story|share|close") and the dump section "collection" (the book's page, title, build
// flag, entries with tint, name and badge, the red dot and the open detail popup's lines).
void register_collection_commands(engine::World& world);

}  // namespace pawspa
