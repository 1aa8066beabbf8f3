#pragma once
// The dump section `layout`: the screen, the canvases in drawing order, the shown controls and
// indicators with their places, the labels with their boxes and whether their text fits (an
// estimate here: half the font size a character), and the rectangles the HUD's bars cover.
// Rectangles are [x, y, w, h] in screen pixels from the lower left.
#include "engine/core/world.h"

namespace app {

void register_layout_section(engine::World& world);

}  // namespace app
