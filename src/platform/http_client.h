#pragma once
// Port to the web: form POSTs and picture downloads. Every request answers exactly once, always
// later on the main thread (through the world's main-thread queue), never inside the call that
// sent it. A request names how large a reply body it accepts; a longer body is an error.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  enum class Method { get, post };
  Method method = Method::get;
  std::string url;
  FormFields form;  // POST only: sent as application/x-www-form-urlencoded, in this order
  std::size_t max_body = 64 * 1024;
};

struct HttpResponse {
  bool completed = false;  // a whole reply came back (whatever its status)
  long status = 0;         // the HTTP status when completed
  std::string body;
  std::string error;       // why there is no usable reply ("timeout", "refused: ...", ...)
  // A 2xx reply.
  bool ok() const { return completed && status >= 200 && status < 300; }
};

using HttpDoneFn = std::function<void(const HttpResponse&)>;

class HttpClient {
 public:
  // Body caps of the game's two kinds of request.
  static constexpr std::size_t kClaimBodyCap = 64 * 1024;
  static constexpr std::size_t kPictureBodyCap = 1024 * 1024;

  virtual ~HttpClient() = default;
  virtual void send(HttpRequest request, HttpDoneFn done) = 0;
  // Requests sent and not answered yet.
  virtual std::size_t in_flight() const = 0;
};

// Percent-escapes every byte outside RFC 3986's unreserved characters (letters, digits, "-._~").
std::string url_escape(std::string_view text);
// Undoes url_escape (and a form's "+" for a space when `plus_is_space`); a broken escape is kept
// as it stands.
std::string url_unescape(std::string_view text, bool plus_is_space = false);
// "name=value&..." with both sides escaped.
std::string form_encode(const FormFields& fields);
// The fields of a form body, in order, both sides unescaped.
FormFields form_decode(std::string_view body);

// The parts of an address the clients check.
struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // lower case, without brackets or port
  int port = 0;        // 0: the scheme's own
  std::string path;    // from the first "/" (query included), "/" when none
};
// False for an address without a scheme, a host, or with spaces or control characters.
bool parse_url(std::string_view url, UrlParts& out);

}  // namespace platform
