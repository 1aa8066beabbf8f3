#pragma once
// The floor's components that designs name: the item manager, the seven pick-ups, the litter
// pile, and the ids of the massage tables and hair chairs.
namespace engine {
class ComponentFactory;
}

namespace pawspa {

void register_floor_components(engine::ComponentFactory& factory);

}  // namespace pawspa
