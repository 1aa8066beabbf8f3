#pragma once
// The dump section `art`: what every active sprite and picture shows now, through the art
// lookup the window uses. `shown`: a row per active sprite renderer and image with a picture name
// (its path, sprite, set, animation controller and state, the frame shown now and the file it
// comes from, null when none); `missing`: the names shown now that have no picture.
#include "engine/core/world.h"

namespace app {

void register_art_section(engine::World& world);

}  // namespace app
