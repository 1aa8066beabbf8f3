#pragma once
// Registers the facility shop's design components.

namespace engine {
class ComponentFactory;
}

namespace pawspa {

void register_facility_components(engine::ComponentFactory& factory);

}  // namespace pawspa
