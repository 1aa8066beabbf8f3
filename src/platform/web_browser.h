#pragma once
// Port to the device's web browser: opens a page by its address.
#include <string>
#include <string_view>

namespace platform {

class WebBrowser {
 public:
  virtual ~WebBrowser() = default;
  // Opens the page; false when the address was refused or the browser could not be started.
  virtual bool open_url(const std::string& url) = 0;
  // Opens a mail form: `link` must pass is_safe_mail_link; false when it was refused or no mail
  // program could be started.
  virtual bool open_mail(const std::string& link) = 0;
};

// Whether an address may be handed to a browser: "https://" followed by a host, and no spaces,
// control characters, quotes or shell characters anywhere.
bool is_safe_web_url(std::string_view url);

// Whether a mail link may be handed over: "mailto:" + an address of letters, digits and ".-_+@",
// then optionally "?subject=...&body=..." whose values are already escaped: only letters, digits,
// "-_.~" and "%" followed by two hexadecimal digits.
bool is_safe_mail_link(std::string_view link);

}  // namespace platform
