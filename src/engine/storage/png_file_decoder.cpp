/*
 * Opens a picture file and attaches a libpng read decoder to it, stopping at the first step that
 * fails with a reason in problem_.
 */
#include "engine/storage/png_file_decoder.h"

#include <cerrno>
#include <cstring>

namespace engine {

PngFileDecoder::PngFileDecoder(const std::filesystem::path& file) : in_(std::fopen(file.c_str(), "rb")) {
  if (!in_) {
    problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &sink_, png_handlers::on_error, png_handlers::on_warning);
  info_ = png_ ? png_create_info_struct(png_) : nullptr;
  if (!info_) {
    problem_ = "cannot start the PNG decoder";
    return;
  }
  png_init_io(png_, in_);
}

PngFileDecoder::~PngFileDecoder() {
  // Copes with a constructor that stopped early, and frees the decoder before closing the file it
  // reads from.
  if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
  if (in_) std::fclose(in_);
}

}  // namespace engine
