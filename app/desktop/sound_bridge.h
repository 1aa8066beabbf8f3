#pragma once
// Connects the engine's music and effect players to the SDL mixer, so that what the model
// plays is heard.
namespace engine {
class World;
}

namespace desktop {

class SoundOutput;

// The output must outlive the world's use of it (the app drops the connection first).
void connect_sound(engine::World& world, SoundOutput& output);
void disconnect_sound(engine::World& world);

}  // namespace desktop
