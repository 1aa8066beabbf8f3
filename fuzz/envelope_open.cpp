// Feeds arbitrary file text to the save-file opener: it must never crash, and whatever it
// accepts must be valid UTF-8 that seals and opens back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/storage/cipher.h"
#include "engine/text/utf8.h"

namespace {
constexpr std::string_view kKey = "FuzzSaveKeyAbcde";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::OpenResult opened = engine::open_text(kKey, text);
  if (!opened.ok()) {
    if (!opened.text.empty()) std::abort();
    return 0;
  }
  if (!engine::valid_utf8(opened.text)) std::abort();
  const engine::OpenResult again = engine::open_text(kKey, engine::seal_text(kKey, opened.text));
  if (!again.ok() || again.text != opened.text) std::abort();
  return 0;
}
