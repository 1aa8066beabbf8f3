#pragma once
// The main scene's components that designs name: the currency manager, the pools and their
// flyers, the toast, the floating text and the HUD icon anchors.
namespace engine {
class ComponentFactory;
}

namespace pawspa {

void register_core_components(engine::ComponentFactory& factory);

}  // namespace pawspa
