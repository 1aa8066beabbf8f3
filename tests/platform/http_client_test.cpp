/*
 * Checks the form and address helpers on fixed strings, then drives the curl client against a
 * loopback server that each client test starts for itself. The fixture's fetch sends a request and
 * drains the main queue until the callback has run, so a test can treat the asynchronous client as
 * a plain call. Clients get the fixture's queue and log. The redirect test must fill server_port
 * before its first request, because the handler reads it on a server thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/http_client.h"
#include "support/loopback_http_server.h"
#include "support/temp_dir.h"

namespace {

using platform::HttpRequest;
using platform::HttpResponse;
using testsupport::LoopbackReply;
using testsupport::LoopbackRequest;

TEST(HttpForms, EscapingKeepsUnreservedCharactersAndRoundTrips) {
  EXPECT_EQ(platform::url_escape("Az09-._~"), "Az09-._~");
  // A space becomes %20 here, not a plus sign, and a literal plus must itself be escaped because
  // form_decode reads plus as a space.
  EXPECT_EQ(platform::url_escape("a b&c=d%/+"), "a%20b%26c%3Dd%25%2F%2B");
  // The three UTF-8 bytes of one character are escaped one by one, with upper-case hex digits.
  EXPECT_EQ(platform::url_escape("\xED\x95\x9C"), "%ED%95%9C");
  // Escaped once before the form's own encoding, a space goes out as %2520.
  EXPECT_EQ(platform::form_encode({{"uuid", "u-1"}, {"reward", platform::url_escape("hello world")}}),
            "uuid=u-1&reward=hello%2520world");
  // Five fields come back in order: %20 and + both give a space, c counts without an equals sign,
  // the nameless =z takes index 3, and the malformed %zz is kept as text.
  const auto back = platform::form_decode("a=1%202&b=x+y&c&=z&d=%zz");
  // Fatal on purpose, since the lines below index up to 4.
  ASSERT_EQ(back.size(), 5u);
  EXPECT_EQ(back[0].second, "1 2");
  EXPECT_EQ(back[1].second, "x y");
  EXPECT_EQ(back[2].first, "c");
  EXPECT_EQ(back[4].second, "%zz");
}

TEST(HttpForms, AddressesAreTakenApart) {
  platform::UrlParts p;
  // Scheme and host are lower-cased, while the path keeps its case, its trailing slash and the
  // query.
  ASSERT_TRUE(platform::parse_url("HTTPS://Rewards.Example:8443/api/claimV2/?x=1", p));
  EXPECT_EQ(p.scheme, "https");
  EXPECT_EQ(p.host, "rewards.example");
  EXPECT_EQ(p.port, 8443);
  EXPECT_EQ(p.path, "/api/claimV2/?x=1");
  // In order: empty, no scheme, no host, a space in the host, user info, port 0, a port above
  // 65535, a port with a letter, and an unclosed IPv6 bracket.
  for (const char* bad : {"", "rewards.example/x", "https://", "https://a b/", "https://user@host/", "https://h:0/",
                          "https://h:99999/", "https://h:12a/", "https://[::1/"})
    EXPECT_FALSE(platform::parse_url(bad, p)) << bad;
}

class CurlClientTest : public ::testing::Test {
 protected:
  std::shared_ptr<platform::CurlHttpClient> client(platform::CurlHttpOptions o) {
    return std::make_shared<platform::CurlHttpClient>(queue, log, std::move(o));
  }
  // Runs the main-thread queue (as frames do) until the request is answered, at most `seconds`.
  HttpResponse fetch(platform::HttpClient& c, HttpRequest r, double seconds = 10) {
    // Stays empty until the callback runs, which tells no answer at all from an answer that
    // reports a failure.
    std::optional<HttpResponse> got;
    c.send(std::move(r), [&](const HttpResponse& res) { got = res; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!got && std::chrono::steady_clock::now() < end) {
      queue.drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Not fatal: the caller gets a default response and its own checks still run.
    EXPECT_TRUE(got) << "no answer";
    return got.value_or(HttpResponse{});
  }
  static HttpRequest get(std::string url, std::size_t cap = platform::HttpClient::kClaimBodyCap) {
    HttpRequest r;
    r.url = std::move(url);
    r.max_body = cap;
    return r;
  }
  static platform::CurlHttpOptions loopback() {
    platform::CurlHttpOptions o;
    o.allow_loopback_http = true;
    return o;
  }

  engine::MainQueue queue;
  engine::Log log;
  // A member because the handler is created before the server has a port; it looks the number up
  // when a request arrives.
  int server_port = 0;
  testsupport::TempDir dir;
};

TEST_F(CurlClientTest, AnswersLaterWithStatusAndBodyAndRefusesPlainHttpUnlessLoopbackIsAllowed) {
  testsupport::LoopbackHttpServer server([](const LoopbackRequest& r) {
    return LoopbackReply{r.path == "/ok" ? 200 : 404, "{\"path\":\"" + r.path + "\"}"};
  });
  auto strict = client({});
  const HttpResponse refused = fetch(*strict, get(server.url("/ok")));
  EXPECT_FALSE(refused.completed);
  EXPECT_NE(refused.error.find("refused"), std::string::npos);
  // The refusal comes before anything is sent, so the server has read no request.
  EXPECT_TRUE(server.requests().empty());

  auto c = client(loopback());
  bool answered_inside = false;
  c->send(get(server.url("/ok")), [&](const HttpResponse&) { answered_inside = true; });
  EXPECT_FALSE(answered_inside);
  // Checked before the next fetch drains the queue, so the first request still counts.
  EXPECT_EQ(c->in_flight(), 1u);
  const HttpResponse ok = fetch(*c, get(server.url("/ok")));
  EXPECT_TRUE(ok.ok());
  EXPECT_EQ(ok.body, "{\"path\":\"/ok\"}");
  const HttpResponse missing = fetch(*c, get(server.url("/gone")));
  // A 404 is still a completed exchange; only ok() turns false.
  EXPECT_TRUE(missing.completed);
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.ok());
  // Plain http goes only to 127.0.0.1, even with the setting.
  EXPECT_NE(c->refusal("http://localhost:" + std::to_string(server.port()) + "/ok"), "");
  EXPECT_NE(c->refusal("ftp://127.0.0.1/x"), "");
}

TEST_F(CurlClientTest, BodiesOverTheCapTimeOutsAndRedirectsToHttpAreErrors) {
  testsupport::LoopbackHttpServer server([&](const LoopbackRequest& r) {
    // One byte over the cap, the smallest body that must fail.
    if (r.path == "/big") return LoopbackReply{200, std::string(platform::HttpClient::kClaimBodyCap + 1, 'x')};
    if (r.path == "/slow") return LoopbackReply{200, "{}", 5.0};
    if (r.path == "/hop") return LoopbackReply{302, "", 0, "http://127.0.0.1:" + std::to_string(server_port) + "/ok"};
    return LoopbackReply{200, "fine"};
  });
  server_port = server.port();
  auto o = loopback();
  o.total_timeout_seconds = 1;
  auto c = client(o);
  const HttpResponse big = fetch(*c, get(server.url("/big")));
  EXPECT_FALSE(big.completed);
  EXPECT_NE(big.error.find("longer"), std::string::npos);
  // The picture cap lets the same body in.
  EXPECT_TRUE(fetch(*c, get(server.url("/big"), platform::HttpClient::kPictureBodyCap)).ok());
  const auto started = std::chrono::steady_clock::now();
  const HttpResponse slow = fetch(*c, get(server.url("/slow")));
  EXPECT_EQ(slow.error, "timeout");
  // The bound lies between the client's 1 s limit and the server's 5 s delay, so passing shows
  // that the client gave up by itself.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
  const HttpResponse hop = fetch(*c, get(server.url("/hop")));
  EXPECT_FALSE(hop.ok());
  // This test never asks for /ok directly, so such a request could only come from following the
  // redirect.
  for (const auto& r : server.requests()) EXPECT_NE(r.path, "/ok") << "a redirect to plain http was followed";
}

TEST_F(CurlClientTest, TlsPeerIsVerifiedAndAcceptedOnlyOnceItsCertificateIsTrusted) {
  // The certificate files must exist before the server starts, because its constructor loads them.
  const auto cert = testsupport::TestCertificate::make(dir.path());
  testsupport::LoopbackHttpServer server([](const LoopbackRequest&) { return LoopbackReply{200, "secret"}; }, &cert);
  auto untrusted = client({});
  const HttpResponse refused = fetch(*untrusted, get(server.url("/x")));
  EXPECT_FALSE(refused.completed);
  EXPECT_FALSE(refused.error.empty());
  platform::CurlHttpOptions trusted;
  // The certificate is self-signed, so it serves as its own authority; this setting is the only
  // difference from the client refused above.
  trusted.ca_file = cert.cert_file.string();
  auto c = client(trusted);
  const HttpResponse ok = fetch(*c, get(server.url("/x")));
  EXPECT_TRUE(ok.ok()) << ok.error;
  EXPECT_EQ(ok.body, "secret");
}

}  // namespace
