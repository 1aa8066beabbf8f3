/*
 * Reads a whole script into memory in 64 KiB pieces, from a file or standard input, and reports
 * trouble as a text. The loop ends at the end of the input, on a read error or once the cap is
 * passed; in the last two cases the partial text is dropped.
 */
#include "common/script_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

std::string read_script(const std::string& source, std::string& text) {
  const bool standard_input = source == "-";
  std::FILE* in = standard_input ? stdin : std::fopen(source.c_str(), "rb");
  if (!in) return "cannot read script " + source + ": " + std::strerror(errno);
  text.clear();
  char buf[64 * 1024];
  bool over = false, failed = false;
  while (!over) {
    const std::size_t n = std::fread(buf, 1, sizeof buf, in);
    if (n == 0) {
      failed = std::ferror(in) != 0;
      break;
    }
    // The loop runs only while the text is within the cap, so `room` is at least 1 and the
    // subtraction cannot wrap. The extra byte tells a script of exactly 1048576 bytes, which is
    // accepted, from a longer one.
    const std::size_t room = kMaxScriptBytes + 1 - text.size();
    text.append(buf, n < room ? n : room);
    over = text.size() > kMaxScriptBytes;
  }
  // Saved before fclose, which may overwrite errno.
  const int error = errno;
  if (!standard_input) std::fclose(in);
  if (over) {
    text.clear();
    return "script " + source + " is larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) +
           " MiB (a script is at most " + std::to_string(kMaxScriptBytes) + " bytes)";
  }
  if (failed) {
    text.clear();
    return "cannot read script " + source + ": " + std::strerror(error);
  }
  return {};
}

}  // namespace app
