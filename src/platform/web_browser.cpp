/*
 * Checks a web address or a mail link by its characters, without decoding or changing it. The web
 * check lists what it refuses, the mail check what it accepts, and both stop at the first
 * character or part that breaks a rule.
 */
#include "platform/web_browser.h"

namespace platform {

bool is_safe_web_url(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  // Refusing the bare scheme also keeps the read of url[8] below in range.
  if (url.size() <= kScheme.size() || url.substr(0, kScheme.size()) != kScheme) return false;
  const char first = url[kScheme.size()];
  if (first == '/' || first == '.' || first == '-' || first == '@') return false;
  // As signed char, bytes from 0x80 up would be negative and be caught by the c <= 0x20 test.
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

namespace {

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool is_escaped_value(std::string_view v) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (is_alnum(c) || c == '-' || c == '_' || c == '.' || c == '~') continue;
    // For "%4" the bound i + 2 < 2 fails, so a cut-off escape is refused instead of being read
    // past its end.
    if (c == '%' && i + 2 < v.size() && is_hex(v[i + 1]) && is_hex(v[i + 2])) {
      i += 2;
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

bool is_safe_mail_link(std::string_view link) {
  constexpr std::string_view kScheme = "mailto:";
  if (link.substr(0, kScheme.size()) != kScheme) return false;
  link.remove_prefix(kScheme.size());
  const std::size_t q = link.find('?');
  const std::string_view address = link.substr(0, q);
  const std::size_t at = address.find('@');
  // Exactly one '@' is allowed, neither first nor last.
  if (address.empty() || at == 0 || at == std::string_view::npos || at + 1 == address.size() ||
      address.find('@', at + 1) != std::string_view::npos || address.front() == '-')
    return false;
  for (char c : address)
    if (!is_alnum(c) && c != '.' && c != '-' && c != '_' && c != '+' && c != '@') return false;
  if (q == std::string_view::npos) return true;
  std::string_view query = link.substr(q + 1);
  // An empty query or a trailing '&' ends the loop and passes; "&&" leaves an empty pair without
  // '=' and is refused.
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view name = pair.substr(0, eq);
    if (name != "subject" && name != "body") return false;
    if (!is_escaped_value(pair.substr(eq + 1))) return false;
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return true;
}

}  // namespace platform
