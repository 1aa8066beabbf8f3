#pragma once
// Paints a sprite's drawn look (see look.h) into a picture of the size it is shown at.
#include <string>

#include "desktop/fonts.h"
#include "desktop/look.h"
#include "desktop/sdl_handles.h"

namespace desktop {

// An ARGB8888 picture of w x h pixels (null when SDL cannot make one).
SurfacePtr paint_look(const Look& look, int w, int h, FontBook& fonts);

// One emoji (UTF-8) from the colour emoji font, at its bitmap size; null when missing.
SurfacePtr render_emoji(const std::string& glyph, FontBook& fonts);

// Blends `src` over `dst` into the rectangle (x, y, w, h), averaging the source's pixels
// (smooth when shrinking).
void blend_scaled(SDL_Surface* src, SDL_Surface* dst, int x, int y, int w, int h);

}  // namespace desktop
