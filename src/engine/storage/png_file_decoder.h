#pragma once
// libpng's decoder on a picture file, for the PNG readers: the file opened and the decoder made
// with the error handlers of png_error_sink.h, let go together.
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/storage/png_error_sink.h"

namespace engine {

class PngFileDecoder {
 public:
  explicit PngFileDecoder(const std::filesystem::path& file);
  ~PngFileDecoder();
  PngFileDecoder(const PngFileDecoder&) = delete;
  PngFileDecoder& operator=(const PngFileDecoder&) = delete;

  // Why it could not start (the file does not open, or the decoder is not made); empty when it did.
  const std::string& problem() const { return problem_; }
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }
  // libpng's message of the error that stopped it, or `otherwise` when it gave none.
  std::string error_or(const char* otherwise) const { return sink_.message[0] ? sink_.message : otherwise; }

 private:
  std::FILE* in_ = nullptr;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  png_handlers::ErrorSink sink_;
  std::string problem_;
};

}  // namespace engine
