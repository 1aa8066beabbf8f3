#pragma once
// libpng's error and warning handlers for the PNG reader and writer: an error's message is kept
// for the caller and libpng is left by longjmp; warnings are dropped.
#include <png.h>

#include <cstring>

namespace engine::png_handlers {

struct ErrorSink {
  char message[256] = {};
};

inline void on_error(png_structp png, png_const_charp msg) {
  auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png));
  std::strncpy(sink->message, msg ? msg : "libpng error", sizeof sink->message - 1);
  png_longjmp(png, 1);
}

inline void on_warning(png_structp, png_const_charp) {}

}  // namespace engine::png_handlers
