/*
 * Runs the web address check over a table of accepted and refused addresses, printing the address
 * on a mismatch.
 */
#include <gtest/gtest.h>

#include "platform/web_browser.h"

namespace {

// Query strings with ? and & must pass, while spaces, quotes, backticks, $(), line breaks, a host
// starting with a dash and an upper-case scheme must not.
TEST(WebBrowser, OnlyPlainHttpsAddressesAreSafe) {
  struct Case {
    const char* url;
    bool safe;
  } cases[] = {
      {"https://pawspa.example.com/privacy", true},
      {"https://play.google.com/store/apps/details?id=com.pawspa&hl=en", true},
      {"http://pawspa.example.com", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://-oProxyCommand=x", false},
      {"https://a.com/$(touch /tmp/x)", false},
      {"https://a.com/`id`", false},
      {"https://a.com/a b", false},
      {"https://a.com/\n", false},
      {"https://a.com/'quoted'", false},
      {"HTTPS://A.COM", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::is_safe_web_url(c.url), c.safe) << c.url;
}

}  // namespace
