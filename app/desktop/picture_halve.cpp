#include "desktop/picture_halve.h"

#include <png.h>

#include <array>
#include <bit>
#include <csetjmp>
#include <string>
#include <vector>

#include "engine/storage/png_file_decoder.h"

namespace desktop {

void halve_rows(const std::uint8_t* upper, const std::uint8_t* lower, int width, int alpha_byte, std::uint8_t* out) {
  const int half = (width + 1) / 2;
  for (int x = 0; x < half; ++x) {
    std::array<std::uint32_t, 4> weighted{}, plain{};
    std::uint32_t alpha = 0, n = 0;
    for (const std::uint8_t* row : {upper, lower}) {
      if (!row) continue;
      for (int sx = 2 * x; sx < 2 * x + 2 && sx < width; ++sx) {
        const std::uint8_t* p = row + sx * 4;
        const std::uint32_t a = alpha_byte >= 0 ? p[alpha_byte] : 255;
        alpha += a;
        ++n;
        for (int b = 0; b < 4; ++b) {
          weighted[b] += p[b] * a;
          plain[b] += p[b];
        }
      }
    }
    std::uint8_t* q = out + x * 4;
    for (int b = 0; b < 4; ++b) {
      // A square all transparent keeps its plain mean colour.
      const std::uint32_t v = b == alpha_byte ? (alpha + n / 2) / n
                              : alpha         ? (weighted[b] + alpha / 2) / alpha
                                              : (plain[b] + n / 2) / n;
      q[b] = static_cast<std::uint8_t>(v);
    }
  }
}

engine::DecodedPng halve_picture(const engine::DecodedPng& picture, int alpha_byte) {
  engine::DecodedPng out;
  if (!picture.ok()) return out;
  out.width = (picture.width + 1) / 2;
  out.height = (picture.height + 1) / 2;
  out.pixels.resize(static_cast<std::size_t>(out.pitch()) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const std::uint8_t* upper = picture.pixels.data() + static_cast<std::size_t>(2 * y) * picture.pitch();
    const std::uint8_t* lower = 2 * y + 1 < picture.height ? upper + picture.pitch() : nullptr;
    halve_rows(upper, lower, picture.width, alpha_byte, out.pixels.data() + static_cast<std::size_t>(y) * out.pitch());
  }
  return out;
}

namespace {

// The two steps hold no object with a destructor: libpng leaves them by longjmp on error.
// Reads the header and asks for 8-bit pixels in ARGB8888's byte order; false when interlaced.
bool read_header(png_structp png, png_infop info, png_uint_32& w, png_uint_32& h) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
  png_set_expand(png);  // palette and low-bit grey to 8 bits, a transparent colour to alpha
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  w = png_get_image_width(png, info);
  h = png_get_image_height(png, info);
  return png_get_rowbytes(png, info) == static_cast<png_size_t>(w) * 4;
}

bool read_halved(png_structp png, std::uint8_t* upper, std::uint8_t* lower, png_uint_32 w, png_uint_32 h,
                 std::uint8_t* out, std::size_t out_pitch) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (png_uint_32 y = 0; y < h; y += 2) {
    png_read_row(png, upper, nullptr);
    if (y + 1 < h) png_read_row(png, lower, nullptr);
    halve_rows(upper, y + 1 < h ? lower : nullptr, static_cast<int>(w), 3, out + (y / 2) * out_pitch);
  }
  return true;
}

}  // namespace

engine::DecodedPng read_png_halved(const std::filesystem::path& file, std::int64_t max_pixels) {
  engine::DecodedPng out;
  if (std::endian::native != std::endian::little) {
    out.error = "B, G, R, A in memory is ARGB8888 on a little-endian machine only";
    return out;
  }
  const engine::PngFileDecoder decoder(file);
  png_uint_32 w = 0, h = 0;
  if (!decoder.problem().empty()) {
    out.error = decoder.problem();
  } else if (!read_header(decoder.png(), decoder.info(), w, h)) {
    out.error = decoder.error_or("interlaced, or not a picture of 8-bit channels");
  } else if (w == 0 || h == 0 || static_cast<std::int64_t>(w) * h > max_pixels) {
    out.error = std::to_string(w) + "x" + std::to_string(h) + " is empty or too large a picture";
  } else {
    std::vector<std::uint8_t> upper(static_cast<std::size_t>(w) * 4), lower(upper.size());
    const int half_w = static_cast<int>((w + 1) / 2), half_h = static_cast<int>((h + 1) / 2);
    out.pixels.resize(static_cast<std::size_t>(half_w) * half_h * 4);
    if (read_halved(decoder.png(), upper.data(), lower.data(), w, h, out.pixels.data(),
                    static_cast<std::size_t>(half_w) * 4)) {
      out.width = half_w;
      out.height = half_h;
    } else {
      out.error = decoder.error_or("the picture does not decode");
      out.pixels.clear();
    }
  }
  return out;
}

}  // namespace desktop
