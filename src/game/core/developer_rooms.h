#pragma once
// The rooms only a developer build has (the PAWSPA_DEVELOPER_BUILD option): today the water park
// (game/waterpark, compiled into developer builds alone). In any other build these build and
// register nothing, and the driver's `waterpark` command is refused: such a build has no room 3.
#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

// Whether this build has the developer rooms.
bool developer_rooms_built();
// Builds them into the main scene (after its rooms and camera); with the developer setting
// "developer_waterpark" the water park is switched on at once.
void build_developer_rooms(engine::World& world);
void register_developer_room_components(engine::ComponentFactory& factory);
void register_developer_room_commands(engine::World& world);

}  // namespace pawspa
