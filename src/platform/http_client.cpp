/*
 * Turns text into percent-escaped form bodies and back, and splits an address into checked parts.
 * The form functions split or join the fields and leave the bytes to url_escape and url_unescape,
 * so a separator inside a name or value travels as an escape. parse_url narrows views over the
 * caller's text and copies out the pieces it accepts. No state is kept between calls.
 */
#include "platform/http_client.h"

#include <cctype>

namespace platform {

namespace {

bool unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string url_escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
    } else {
      // High half first: a space is 0x20, so it becomes "%20".
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string url_unescape(std::string_view text, bool plus_is_space) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Both digits must lie inside the text: "%41" gives 4 * 16 + 1 = 65, "A", while "%4" and "%zz"
    // fall through and keep their percent sign.
    if (c == '%' && i + 2 < text.size()) {
      const int hi = hex_value(text[i + 1]), lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += (plus_is_space && c == '+') ? ' ' : c;
  }
  return out;
}

std::string form_encode(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    out += url_escape(name) + '=' + url_escape(value);
  }
  return out;
}

FormFields form_decode(std::string_view body) {
  FormFields out;
  while (!body.empty()) {
    const auto amp = body.find('&');
    // The body is split before anything is unescaped, so "%26" inside a value cannot end a field.
    // "a=1&&b" gives a with "1" and b with an empty value; the empty pair is dropped.
    const std::string_view pair = body.substr(0, amp);
    const auto eq = pair.find('=');
    if (!pair.empty())
      out.emplace_back(url_unescape(pair.substr(0, eq), true),
                       eq == std::string_view::npos ? std::string() : url_unescape(pair.substr(eq + 1), true));
    if (amp == std::string_view::npos) break;
    body.remove_prefix(amp + 1);
  }
  return out;
}

// The parts are filled in as they are found, so `out` may be half written when the result is
// false.
bool parse_url(std::string_view url, UrlParts& out) {
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  const auto colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return false;
  out.scheme = lower(url.substr(0, colon));
  for (char c : out.scheme)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  std::string_view rest = url.substr(colon + 3);
  const auto slash = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, slash);
  out.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  // A query straight after the host still gets a root path: "?x=1" becomes "/?x=1".
  if (!out.path.empty() && out.path[0] != '/') out.path = "/" + out.path;
  if (authority.find('@') != std::string_view::npos) return false;  // no credentials in addresses
  out.port = 0;
  std::string_view host = authority;
  // Brackets are handled first because such a host contains colons itself: "[::1]:8080" gives host
  // "::1" and port 8080. Both branches leave in `authority` just the port with its colon, or
  // nothing.
  if (!host.empty() && host[0] == '[') {
    const auto close = host.find(']');
    if (close == std::string_view::npos) return false;
    std::string_view after = host.substr(close + 1);
    host = host.substr(1, close - 1);
    if (!after.empty()) {
      if (after[0] != ':') return false;
      authority = after;
    } else {
      authority = {};
    }
  } else {
    const auto pc = host.rfind(':');
    authority = pc == std::string_view::npos ? std::string_view{} : host.substr(pc);
    host = host.substr(0, pc);
  }
  if (!authority.empty()) {
    std::string_view digits = authority.substr(1);
    // Five digits at most keep the sum at or below 99999, so it cannot overflow before the range
    // check.
    if (digits.empty() || digits.size() > 5) return false;
    int port = 0;
    for (char c : digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
      port = port * 10 + (c - '0');
    }
    if (port <= 0 || port > 65535) return false;
    out.port = port;
  }
  if (host.empty()) return false;
  out.host = lower(host);
  return true;
}

}  // namespace platform
