#pragma once
// Pictures shown at half their size or less are kept at half size: a quarter of the memory, and
// no detail lost that the screen could show.
#include <cstdint>
#include <filesystem>

#include "desktop/sdl_handles.h"

namespace desktop {

// Whether a picture drawn at `need` times its own size (the largest of its width's and height's
// ratio) loses nothing at half size.
inline bool halves(double need) { return need > 0 && need <= 0.5; }

// One row of the half-size picture from two rows of 4-byte pixels (`lower` null past the last
// row): each pixel the mean of the up to four it covers, their colours weighted by their alpha
// (byte `alpha_byte` of a pixel; -1: all opaque) so a transparent neighbour's colour does not
// bleed in. `out` holds (width + 1) / 2 pixels.
void halve_rows(const std::uint8_t* upper, const std::uint8_t* lower, int width, int alpha_byte, std::uint8_t* out);

// The picture at half its width and height (rounded up), in its own 32-bit pixel format. Null for
// a picture not of 32 bits a pixel.
SurfacePtr halve_picture(const SDL_Surface& picture);

// A PNG file read straight to half size in ARGB8888, two rows at a time, so its full-size pixels
// are never held. Null when it does not decode, and for an interlaced file (read it whole).
SurfacePtr read_png_halved(const std::filesystem::path& file);

}  // namespace desktop
