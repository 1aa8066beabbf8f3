#include "platform/web_browser.h"

namespace platform {

bool is_safe_web_url(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size() || url.substr(0, kScheme.size()) != kScheme) return false;
  const char first = url[kScheme.size()];
  if (first == '/' || first == '.' || first == '-' || first == '@') return false;
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
    switch (c) {
      case '"': case '\'': case '`': case '\\': case '<': case '>': case '|': case ';': case '$': case '{': case '}':
        return false;
      default: break;
    }
  }
  return true;
}

}  // namespace platform
