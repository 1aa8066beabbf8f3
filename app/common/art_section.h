#pragma once
// The dump section `art`: what every active sprite and picture shows now, through the art
// lookup the window uses. `shown`: a row per active sprite renderer and image with a picture name
// (its path, sprite, set, animation controller and state, the frame shown now and the file it
// comes from, null when none); `missing`: the names shown now that have no picture. A downloaded
// picture (a leaderboard avatar, "download/..." names) comes from the picture store; one that is
// gone shows kDownloadFallback instead, in the window and here alike.
#include "engine/core/world.h"

namespace app {

inline constexpr const char* kDownloadFallback = "UI/Rank_Guest";

void register_art_section(engine::World& world);

}  // namespace app
