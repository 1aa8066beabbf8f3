#pragma once
// What the massage tables and the hair chairs show alike over a seat: the reservation icon
// bobbing up and down, and the staff member's speech bubble, which grows for 5 s with a text and
// then ends.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"

namespace engine {
class Label;
}

namespace pawspa {

// Shows `icon` at `start` (local) and bobs it to local y `top` and back every `seconds`, endlessly.
void Bob_Reservation_Icon(engine::GameObject& icon, const engine::Vec3& start, double top, double seconds);

// Plays the speech sound, shows `box` with the text of `key` (when given) and grows it to
// `scale` over `seconds`; `ended` runs at the end.
void Show_Speech_Bubble(engine::GameObject* box, engine::Label* text, const std::optional<std::string>& key, int sound,
                        double scale, double seconds, std::function<void()> ended, engine::World& world);

}  // namespace pawspa
