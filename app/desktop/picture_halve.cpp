#include "desktop/picture_halve.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <vector>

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

SurfacePtr halve_picture(const SDL_Surface& picture) {
  const SDL_PixelFormat& f = *picture.format;
  if (f.BytesPerPixel != 4 || picture.w <= 0 || picture.h <= 0) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, (picture.w + 1) / 2, (picture.h + 1) / 2, 32, f.format));
  if (!out) return nullptr;
  // The colour channels are the three bytes that are not alpha (all four are colour without one).
  const int alpha_byte = f.Amask ? f.Ashift / 8 : -1;
  const auto* src = static_cast<const std::uint8_t*>(picture.pixels);
  auto* dst = static_cast<std::uint8_t*>(out->pixels);
  for (int y = 0; y < out->h; ++y) {
    const std::uint8_t* upper = src + 2 * y * picture.pitch;
    const std::uint8_t* lower = 2 * y + 1 < picture.h ? upper + picture.pitch : nullptr;
    halve_rows(upper, lower, picture.w, alpha_byte, dst + y * out->pitch);
  }
  return out;
}

namespace {

void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_warning(png_structp, png_const_charp) {}

// The two steps hold no object with a destructor: libpng leaves them by longjmp on error.
// Reads the header and asks for 8-bit pixels in ARGB8888's byte order; false when interlaced.
bool read_header(png_structp png, png_infop info, std::FILE* in, png_uint_32& w, png_uint_32& h) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, in);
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
                 SDL_Surface* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (png_uint_32 y = 0; y < h; y += 2) {
    png_read_row(png, upper, nullptr);
    if (y + 1 < h) png_read_row(png, lower, nullptr);
    halve_rows(upper, y + 1 < h ? lower : nullptr, static_cast<int>(w), 3,
               static_cast<std::uint8_t*>(out->pixels) + (y / 2) * out->pitch);
  }
  return true;
}

}  // namespace

SurfacePtr read_png_halved(const std::filesystem::path& file) {
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return nullptr;  // B, G, R, A in memory is ARGB8888 here only
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return nullptr;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  SurfacePtr out;
  png_uint_32 w = 0, h = 0;
  if (info && read_header(png, info, in, w, h) && w > 0 && h > 0) {
    out.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>((w + 1) / 2), static_cast<int>((h + 1) / 2), 32,
                                             SDL_PIXELFORMAT_ARGB8888));
    std::vector<std::uint8_t> upper(static_cast<std::size_t>(w) * 4), lower(upper.size());
    if (out && !read_halved(png, upper.data(), lower.data(), w, h, out.get())) out.reset();
  }
  png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
  std::fclose(in);
  return out;
}

}  // namespace desktop
