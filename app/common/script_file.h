#pragma once
// Reading a driver script (a file, a FIFO or standard input) before anything runs. A script is at
// most kMaxScriptBytes: reading stops one byte past the cap, so an endless source (a FIFO that
// never closes, /dev/zero) ends in an error instead of eating the memory.
#include <cstddef>
#include <string>

namespace app {

inline constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

// Reads the script `source` ("-": standard input) into `text`. Returns an empty text on success,
// else why it cannot be run (naming the cap when the script is larger).
std::string read_script(const std::string& source, std::string& text);

}  // namespace app
