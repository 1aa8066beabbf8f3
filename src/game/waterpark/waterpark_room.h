#pragma once
// The water park room (developer builds only): the design "designs/scenes/Main_Waterpark" is
// built hidden as "Rooms/Room_Waterpark" at camera x -21.6, its eight path lists are handed to
// PathManager and the WaterparkManager gets the room's test guests in their scene order. The room
// camera refuses room 3 until `Cheat_Open_Waterpark` sets `ScreenControl.Cheat_Pool` and shows the
// room: the hook the developer menu calls (and, at start, the developer setting
// "developer_waterpark").
#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

inline constexpr const char* kWaterparkDesign = "designs/scenes/Main_Waterpark";
inline constexpr const char* kWaterparkRoom = "Rooms/Room_Waterpark";
inline constexpr const char* kWaterparkSetting = "developer_waterpark";

// Builds the hidden room under "Rooms" and its manager; logs and builds nothing without them.
void build_waterpark_room(engine::World& world);
// The developer menu's switch: the camera may go to room 3 and the room shows. False (nothing
// changed) when there is no room.
bool Cheat_Open_Waterpark(engine::World& world);
engine::GameObject* waterpark_room(engine::World& world);

void register_waterpark_components(engine::ComponentFactory& factory);

}  // namespace pawspa
