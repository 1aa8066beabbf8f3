#pragma once
// Registers the hiring's design components: the hire desk and the two hire windows.
namespace engine {
class ComponentFactory;
}

namespace pawspa {

void register_staff_components(engine::ComponentFactory& factory);

}  // namespace pawspa
