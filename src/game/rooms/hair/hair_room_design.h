#pragma once

namespace engine {
class ComponentFactory;
}

namespace pawspa {

// The hair salon's design components (HairManager, Data_Hair_Chair, Object_Perm_Machine,
// UI_Buy_Hairshop, the sales stand and the toy train).
void register_hair_room_components(engine::ComponentFactory& f);

}  // namespace pawspa
