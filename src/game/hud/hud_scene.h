#pragma once
// The main scene's HUD and its rooms beside the massage room: the designs "designs/scenes/
// Main_Rooms" (hair salon, water park) and "designs/scenes/Main_HUD" (the HUD's
// buttons, red dots, notices, room arrows and capture canvas, with `UIManager` and
// `ScreenControl`), and the share manager. Without the designs the two managers are made bare,
// so the calls into them keep working.
namespace engine {
class ComponentFactory;
class World;
}  // namespace engine

namespace pawspa {

void build_main_hud(engine::World& world);
// The HUD's, the camera's, the fitting's, the small behaviours' and the small popups' design
// components.
void register_hud_components(engine::ComponentFactory& factory);

}  // namespace pawspa
