#pragma once
// Registers the sales stand's and the wig windows' design components.
#include "engine/ui/design.h"

namespace pawspa {

void register_salestand_components(engine::ComponentFactory& factory);

}  // namespace pawspa
