/*
 * Checks an image view against its buffer, encodes it to PNG in memory, and can store the result
 * as a file. All size and stride tests come before libpng starts, so the row loop can index the
 * buffer without further checks. Encoded bytes reach the output vector through a write callback,
 * and the file is written only after the whole encoding succeeded.
 */
#include "engine/storage/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string_view>

#include "engine/storage/files.h"
#include "engine/storage/png_error_sink.h"

namespace engine {
namespace {

using png_handlers::ErrorSink;
using png_handlers::on_error;
using png_handlers::on_warning;

// The limit is inclusive: a side of 65536 pixels is accepted, 65537 is refused.
constexpr int kMaxSide = 1 << 16;

// libpng calls this repeatedly with pieces of the file; appending them in order makes up the whole
// PNG.
void on_write(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Nothing is buffered here, but the function must exist: given a null flush handler, libpng falls
// back on its own, which treats the io pointer as a FILE.
void on_flush(png_structp) {}

// Holds no object with a destructor: libpng leaves it by longjmp on error.
bool encode_rows(png_structp png, png_infop info, const ImageView& image, std::size_t stride) {
  if (setjmp(png_jmpbuf(png))) return false;
  const int color = image.format == PixelFormat::rgba ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8, color,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    // PNG stores rows from the top, so a bottom-up image is read backwards: with height 3, y 0, 1,
    // 2 takes rows 2, 1, 0.
    const int row = image.bottom_up ? image.height - 1 - y : y;
    png_write_row(png, image.pixels.data() + static_cast<std::size_t>(row) * stride);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

PngResult encode_png(const ImageView& image, std::vector<std::uint8_t>& out) {
  // Emptied before the checks, so a refused image does not leave an earlier picture's bytes in
  // out.
  out.clear();
  if (image.width <= 0 || image.height <= 0 || image.width > kMaxSide || image.height > kMaxSide) {
    return {false, "image size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                       " is empty or too large"};
  }
  const std::size_t channels = image.format == PixelFormat::rgba ? 4 : 3;
  const std::size_t row_bytes = static_cast<std::size_t>(image.width) * channels;
  const std::size_t stride = image.stride == 0 ? row_bytes : image.stride;
  if (stride < row_bytes) return {false, "row stride is shorter than one row"};
  // The last row needs no padding after it: 5 RGB pixels are 15 bytes, and with stride 16 and
  // height 4 the buffer needs 16 * 3 + 15 = 63 bytes, not 64. The height is at least 1 here, so
  // the subtraction cannot wrap.
  const std::size_t needed = stride * static_cast<std::size_t>(image.height - 1) + row_bytes;
  if (image.pixels.size() < needed) {
    return {false, "pixel buffer holds " + std::to_string(image.pixels.size()) + " bytes, " +
                       std::to_string(needed) + " needed"};
  }

  // libpng keeps a pointer to the sink, so it has to outlive the encoder.
  ErrorSink sink;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, on_error, on_warning);
  if (!png) return {false, "cannot start the PNG encoder"};
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return {false, "cannot start the PNG encoder"};
  }
  png_set_write_fn(png, &out, on_write, on_flush);
  const bool ok = encode_rows(png, info, image, stride);
  png_destroy_write_struct(&png, &info);
  if (!ok) {
    // An error half-way leaves the pieces already appended, which are no usable picture.
    out.clear();
    return {false, std::string("PNG encoding failed: ") + sink.message};
  }
  return {true, {}};
}

PngResult write_png(const std::filesystem::path& path, const ImageView& image) {
  std::vector<std::uint8_t> bytes;
  PngResult encoded = encode_png(image, bytes);
  if (!encoded) return encoded;
  // Uses the default durability: the rename protects against a torn file, but there is no wait for
  // a disk flush.
  const WriteResult written = write_file_atomic(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written) return {false, written.error};
  return {true, {}};
}

}  // namespace engine
