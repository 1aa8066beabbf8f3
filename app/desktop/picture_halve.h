#pragma once
// Pictures shown at half their size or less are kept at half size: a quarter of the memory, and
// no detail lost that the screen could show.
#include <cstdint>
#include <filesystem>

#include "engine/storage/png_reader.h"

namespace desktop {

// Whether a picture drawn at `need` times its own size (the largest of its width's and height's
// ratio) loses nothing at half size.
inline bool halves(double need) { return need > 0 && need <= 0.5; }

// One row of the half-size picture from two rows of 4-byte pixels (`lower` null past the last
// row): each pixel the mean of the up to four it covers, their colours weighted by their alpha
// (byte `alpha_byte` of a pixel; -1: all opaque) so a transparent neighbour's colour does not
// bleed in. `out` holds (width + 1) / 2 pixels.
void halve_rows(const std::uint8_t* upper, const std::uint8_t* lower, int width, int alpha_byte, std::uint8_t* out);

// The picture at half its width and height (rounded up), its pixels' bytes in their own order
// (alpha in byte `alpha_byte`, as halve_rows). None for a picture without pixels.
engine::DecodedPng halve_picture(const engine::DecodedPng& picture, int alpha_byte);

// A PNG file read straight to half size in ARGB8888's byte order, two rows at a time, so its
// full-size pixels are never held; a file of more than `max_pixels` is refused before its rows are
// read. None, with the reason, when it does not decode, for an interlaced file (read it whole) and
// on a big-endian machine. Makes no SDL object, so any thread may call it.
engine::DecodedPng read_png_halved(const std::filesystem::path& file, std::int64_t max_pixels);

}  // namespace desktop
