/*
 * Checks which server ServerTime asks and what time it reports afterwards, using two fake SNTP
 * servers and a device clock moved by hand. Each Init makes one query, and failNum picks the
 * server: even asks the first, odd the second. A good reply is shifted into the device's time zone
 * and stands still until the next Init; a failure raises failNum and sends Now back to the device
 * clock. The last two tests build their own world, one without a time server port and one with a
 * fake port that records the queries.
 */
#include "game/core/server_time.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "platform/desktop/sntp_client.h"
#include "platform/fake/fake_time_server.h"
#include "support/fake_sntp_server.h"

namespace {

using engine::DateTime;
using pawspa::ServerTime;
using testsupport::FakeSntpServer;

// NTP counts seconds from 1900 and Unix from 1970; the gap is 25567 days of 86400 s. It is above
// the signed 32-bit range, hence the unsigned type.
constexpr std::uint32_t kSecondsTo1970 = 2'208'988'800u;

DateTime at(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) {
  return DateTime::from_civil_or_min({y, mo, d, h, mi, s, ms});
}

// NTP seconds of a UTC moment.
std::uint32_t ntp_seconds(DateTime utc) {
  // Added in 64 bits and then cut to the 32 bits of the NTP field. The 2026 dates used here come
  // to nearly 4 billion, which fits unsigned but not signed.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(utc.to_unix_seconds()) + kSecondsTo1970);
}

struct ServerTimeTest : ::testing::Test {
  ServerTimeTest() {
    engine::WorldOptions o;
    // The device: UTC+9, its clock a day behind the servers so the two are told apart.
    auto dev = std::make_unique<engine::VirtualDeviceClock>(at(2026, 3, 1, 8, 0), 9 * 60);
    // The raw pointer is taken before ownership moves into the world; it lets the tests move the
    // clock and is good while the world lives.
    device = dev.get();
    o.device_clock = std::move(dev);
    world = std::make_unique<engine::World>(std::move(o));
    world->settings().set(ServerTime::kFirstServerKey, first.address());
    world->settings().set(ServerTime::kSecondServerKey, second.address());
    // A short limit, in milliseconds, keeps the tests with a silent server quick.
    world->settings().set(ServerTime::kTimeoutKey, 100);
    world->provide<platform::TimeServer>(std::make_shared<platform::SntpClient>());
  }
  ServerTime& st() { return ServerTime::of(*world); }

  // Declared before the world, so the servers have their addresses when the constructor reads them
  // and outlive the world.
  FakeSntpServer first, second;
  engine::VirtualDeviceClock* device = nullptr;
  std::unique_ptr<engine::World> world;
};

TEST_F(ServerTimeTest, BeforeAnyQueryNowIsTheDeviceClock) {
  EXPECT_FALSE(st().isInitialized);
  EXPECT_EQ(st().Now(), device->local_now());
  device->advance(5);
  EXPECT_EQ(st().Now(), device->local_now());
}

TEST_F(ServerTimeTest, SuccessShiftsIntoTheDeviceTimeZoneAndStandsStill) {
  // The fraction counts in units of 2^-32 s, so 1 << 31 is half a second; 0:30 UTC plus 9 hours
  // gives 9:30:00.500.
  first.set_time(ntp_seconds(at(2026, 3, 2, 0, 30)), 1u << 31);
  st().Init();
  ASSERT_TRUE(st().isInitialized);
  EXPECT_EQ(st().Now(), at(2026, 3, 2, 9, 30, 0, 500));
  EXPECT_EQ(st().failNum, 0);
  EXPECT_TRUE(world->log().contains("Time pulled from the internet!"));
  EXPECT_TRUE(world->log().contains("Time pulled from " + first.address()));

  device->advance(30);
  EXPECT_EQ(st().Now(), at(2026, 3, 2, 9, 30, 0, 500));  // no advance between queries

  // The largest fraction is just under a second and is cut to 999 ms; rounding would carry into
  // the next second.
  first.set_time(ntp_seconds(at(2026, 3, 2, 0, 31)), 0xFFFFFFFFu);
  st().Init();
  EXPECT_EQ(st().Now(), at(2026, 3, 2, 9, 31, 0, 999));
  EXPECT_EQ(ServerTime::of(*world).cachedTime, st().cachedTime);  // one clock per world
}

TEST_F(ServerTimeTest, SilentServerFallsBackAndNextQueryUsesTheOtherServer) {
  first.set_silent(true);
  second.set_time(ntp_seconds(at(2026, 3, 2, 0, 30)), 0);
  st().Init();
  EXPECT_FALSE(st().isInitialized);
  EXPECT_EQ(st().failNum, 1);
  EXPECT_EQ(st().Now(), device->local_now());
  EXPECT_TRUE(world->log().contains("Could not get " + first.address() + " time"));
  // A failed query does not go on to the other server within the same Init.
  EXPECT_EQ(second.requests(), 0);

  st().Init();
  EXPECT_EQ(second.requests(), 1);
  ASSERT_TRUE(st().isInitialized);
  EXPECT_EQ(st().Now(), at(2026, 3, 2, 9, 30));

  // A failure after a success falls back to the device clock. failNum is still odd, so the
  // second server is asked again; its failure makes the next query go to the first.
  second.set_silent(true);
  st().Init();
  EXPECT_EQ(second.requests(), 2);
  EXPECT_FALSE(st().isInitialized);
  EXPECT_EQ(st().failNum, 2);
  EXPECT_EQ(st().Now(), device->local_now());

  first.set_silent(false);
  // Byte 1 of an SNTP reply is the stratum, and 0 there means that the server offers no usable
  // time.
  first.set_tamper([](std::vector<std::uint8_t>& b) { b[1] = 0; });  // a bad reply is a failure too
  st().Init();
  // The first server's second request: failNum was 2, so the turn had come back to it.
  EXPECT_EQ(first.requests(), 2);
  EXPECT_FALSE(st().isInitialized);
  EXPECT_EQ(st().failNum, 3);
}

TEST_F(ServerTimeTest, NegativeOffsetAndDayChange) {
  device->set_utc_offset_minutes(-5 * 60);
  first.set_time(ntp_seconds(at(2026, 3, 2, 2, 0)), 0);
  st().Init();
  // 2:00 UTC less 5 hours falls on the evening before, so the date has to change along with the
  // hour.
  EXPECT_EQ(st().Now(), at(2026, 3, 1, 21, 0));
}

TEST(ServerTimeNoPort, WithoutATimeServerPortEveryQueryFails) {
  engine::World world;
  auto& st = ServerTime::of(world);
  st.Init();
  st.Init();
  EXPECT_FALSE(st.isInitialized);
  EXPECT_EQ(st.failNum, 2);
}

TEST(ServerTimeSettings, ServersAndBudgetComeFromTheSettings) {
  engine::World world;
  auto fake = std::make_shared<platform::FakeTimeServer>();
  world.provide<platform::TimeServer>(fake);
  world.settings().set(ServerTime::kFirstServerKey, "a.example");
  world.settings().set(ServerTime::kSecondServerKey, "b.example");
  world.settings().set(ServerTime::kTimeoutKey, 5000);  // never above the one-second bound
  // The first server is given no answer, so the first Init fails and the second moves on to this
  // one.
  fake->answer("b.example", 1000);
  auto& st = ServerTime::of(world);
  st.Init();
  st.Init();
  ASSERT_EQ(fake->queries().size(), 2u);
  EXPECT_EQ(fake->queries()[0].server, "a.example");
  EXPECT_EQ(fake->queries()[1].server, "b.example");
  EXPECT_EQ(fake->queries()[0].budget, std::chrono::milliseconds(1000));
  EXPECT_EQ(fake->queries()[0].default_port, 123);
  EXPECT_TRUE(st.isInitialized);
}

}  // namespace
