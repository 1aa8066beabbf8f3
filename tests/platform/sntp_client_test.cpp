/*
 * Checks the timestamp conversion and the request layout on fixed numbers, then runs the client
 * against a fake server on the loopback address or against addresses that cannot work. Each server
 * test sets the server's behaviour first and queries afterwards, since a setting applies to the
 * replies built after it. query_to joins the server's address with a time budget, and a failed
 * query shows in ok() and in the error text.
 */
#include "platform/desktop/sntp_client.h"

#include <gtest/gtest.h>

#include "platform/sntp_packet.h"
#include "support/fake_sntp_server.h"

namespace {

using platform::SntpClient;
using platform::TimeQuery;
using testsupport::FakeSntpServer;

TimeQuery query_to(const FakeSntpServer& s, int budget_ms = 300) {
  TimeQuery q;
  q.server = s.address();
  q.budget = std::chrono::milliseconds(budget_ms);
  return q;
}

TEST(SntpPacket, FractionIsTruncatedToWholeMilliseconds) {
  // The fraction counts in units of 1/2^32 second. 4294968 is the smallest one that reaches a
  // whole millisecond: 4294968 * 1000 / 2^32 is just above 1, while 4294967 would still give 0.
  struct Case {
    std::uint32_t fraction;
    std::uint64_t extra_ms;
  } cases[] = {{0, 0}, {1u << 31, 500}, {0xFFFFFFFFu, 999}, {0x40000000u, 250}, {4294968u, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ntp_to_milliseconds({100, c.fraction}), 100'000 + c.extra_ms) << c.fraction;
  }
  // The largest timestamp needs 64-bit arithmetic, as the seconds times 1000 no longer fit in 32
  // bits.
  EXPECT_EQ(platform::ntp_to_milliseconds({0xFFFFFFFFu, 0xFFFFFFFFu}), 4'294'967'295'000ull + 999);
}

TEST(SntpPacket, RequestIsClientModeAndCarriesTransmitTime) {
  const auto p = platform::make_sntp_request({0x01020304u, 0x05060708u});
  // 0x1B is binary 00 011 011: no leap warning, version 3, mode 3 (client).
  EXPECT_EQ(p[0], 0x1B);
  for (int i = 1; i < 40; ++i) EXPECT_EQ(p[i], 0) << i;
  EXPECT_EQ(platform::read_timestamp(p, 40), (platform::NtpTimestamp{0x01020304u, 0x05060708u}));
}

TEST(SntpClient, ReadsTheServersTime) {
  FakeSntpServer server;
  server.set_time(3'975'000'000u, 1u << 31);
  SntpClient client;
  const auto r = client.query(query_to(server));
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(*r.milliseconds_since_1900, 3'975'000'000ull * 1000 + 500);
}

TEST(SntpClient, RefusesEveryKindOfBadReply) {
  using Bytes = std::vector<std::uint8_t>;
  // Each case spoils one property of a reply that is otherwise good, so a failure points at one
  // check. Bytes 24 to 31 hold the origin, which must repeat the request's transmit time; flipping
  // a single bit of it is enough for a refusal.
  struct Case {
    const char* name;
    FakeSntpServer::Tamper tamper;
  } cases[] = {
      {"short", [](Bytes& b) { b.resize(47); }},
      {"client mode", [](Bytes& b) { b[0] = 0x1B; }},
      {"broadcast mode", [](Bytes& b) { b[0] = 0x1D; }},
      {"stratum 0 (kiss of death)", [](Bytes& b) { b[1] = 0; }},
      {"stratum 16", [](Bytes& b) { b[1] = 16; }},
      {"zero transmit", [](Bytes& b) { std::fill(b.begin() + 40, b.begin() + 48, 0); }},
      {"wrong origin", [](Bytes& b) { b[31] ^= 0x01; }},
      {"zero origin", [](Bytes& b) { std::fill(b.begin() + 24, b.begin() + 32, 0); }},
  };
  FakeSntpServer server;
  SntpClient client;
  for (const auto& c : cases) {
    server.set_tamper(c.tamper);
    const auto r = client.query(query_to(server));
    EXPECT_FALSE(r.ok()) << c.name;
    EXPECT_FALSE(r.error.empty()) << c.name;
  }
  // The same server answers soundly again once it stops tampering.
  server.set_tamper(nullptr);
  // Shows that the refusals above came from the tampering and not from a dead server or client.
  EXPECT_TRUE(client.query(query_to(server)).ok());
}

TEST(SntpClient, LongerRepliesStillCount) {
  FakeSntpServer server;
  // Only the 20 bytes after the first 48 are filled with 0xAB, so the packet itself stays intact.
  server.set_tamper([](std::vector<std::uint8_t>& b) { b.resize(68, 0xAB); });  // with an authenticator
  EXPECT_TRUE(SntpClient().query(query_to(server)).ok());
}

TEST(SntpClient, ReplyFromAnotherAddressIsIgnored) {
  FakeSntpServer server;
  // The other socket has the same IP address but a different port, so the sender's port has to be
  // compared too.
  server.set_reply_from_other_socket(true);
  const auto r = SntpClient().query(query_to(server, 150));
  EXPECT_FALSE(r.ok());
}

TEST(SntpClient, SilentServerFailsWithinTheBudget) {
  FakeSntpServer server;
  server.set_silent(true);
  const auto start = std::chrono::steady_clock::now();
  const auto r = SntpClient().query(query_to(server, 100));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("no reply"), std::string::npos) << r.error;
  // The server counts a request before it decides to keep silent, so this shows that exactly one
  // packet arrived.
  EXPECT_EQ(server.requests(), 1);
  EXPECT_LT(took, std::chrono::milliseconds(1000));
}

TEST(SntpClient, BadAddressesFailWithoutHanging) {
  // Empty, port 0, a port above 65535, a port that is no number, and a name under .invalid, which
  // is reserved never to resolve.
  for (const char* server : {"", "127.0.0.1:0", "127.0.0.1:70000", "127.0.0.1:x", "no-such-host.invalid"}) {
    TimeQuery q;
    q.server = server;
    q.budget = std::chrono::milliseconds(200);
    const auto start = std::chrono::steady_clock::now();
    const auto r = SntpClient().query(q);
    EXPECT_FALSE(r.ok()) << server;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << server;
  }
}

}  // namespace
