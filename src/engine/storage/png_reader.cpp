/*
 * Decodes a PNG file into tightly packed four-byte pixels. The header is read first and libpng's
 * conversions are set up, then the size is checked, and only then is memory taken and filled row
 * by row. The libpng calls that may jump out sit in two small helpers, while the vectors and
 * strings live in the caller, so their destructors still run after an error.
 */
#include "engine/storage/png_reader.h"

#include <png.h>

#include <csetjmp>

#include "engine/storage/png_file_decoder.h"

namespace engine {
namespace {

// Reads the header and sets the decoder to give 8-bit pixels with alpha in `order`. Holds no
// object with a destructor: libpng leaves it by longjmp on error.
bool read_header(png_structp png, png_infop info, ChannelOrder order, png_uint_32& w, png_uint_32& h) {
  // An error in a libpng call below lands here with a nonzero value. Each helper sets its own jump
  // point, because one set in a function that has returned may not be jumped to.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  int depth = 0, color = 0;
  // color and depth describe the file as stored and do not follow the conversions requested below,
  // so the tests keep referring to the stored type.
  png_get_IHDR(png, info, &w, &h, &depth, &color, nullptr, nullptr, nullptr);
  png_set_strip_16(png);
  png_set_packing(png);
  if (color == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (color == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Pictures without any transparency get an opaque fourth byte. The filler goes where it is asked
  // for, so argb needs it in front; png_set_swap_alpha() below handles a real alpha channel.
  if (!(color & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_filler(png, 0xFF, order == ChannelOrder::argb ? PNG_FILLER_BEFORE : PNG_FILLER_AFTER);
  if (order == ChannelOrder::bgra) png_set_bgr(png);
  if (order == ChannelOrder::argb) png_set_swap_alpha(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The caller's buffer has four bytes a pixel, so a 10-pixel row must be exactly 40 bytes. Any
  // other size would make libpng write outside its row.
  return png_get_rowbytes(png, info) == static_cast<png_size_t>(w) * 4;
}

// Holds no object with a destructor (see read_header).
bool read_rows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

DecodedPng read_png(const std::filesystem::path& file, ChannelOrder order, std::int64_t max_pixels) {
  DecodedPng out;
  const PngFileDecoder decoder(file);
  if (!decoder.problem().empty()) {
    out.error = decoder.problem();
    return out;
  }
  png_uint_32 w = 0, h = 0;
  if (!read_header(decoder.png(), decoder.info(), order, w, h)) {
    out.error = decoder.error_or("not a picture of 8-bit channels");
  } else if (w == 0 || h == 0 || static_cast<std::int64_t>(w) * h > max_pixels) {
    out.error = std::to_string(w) + "x" + std::to_string(h) + " is empty or too large a picture";
  } else {
    out.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    std::vector<png_bytep> rows(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = out.pixels.data() + static_cast<std::size_t>(y) * w * 4;
    if (read_rows(decoder.png(), rows.data())) {
      out.width = static_cast<int>(w);
      out.height = static_cast<int>(h);
    } else {
      out.error = decoder.error_or("the picture does not decode");
      // Rows decoded before the error are dropped, since ok() goes by whether pixels is empty.
      out.pixels.clear();
    }
  }
  return out;
}

}  // namespace engine
