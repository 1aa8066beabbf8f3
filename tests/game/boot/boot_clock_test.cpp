// The network time asked for as the table manager is made: the loading screen keeps its frames
// while the query waits, and the table load begins once the answer is in or, from a silent
// server, once the one-second deadline has passed on the engine's clock.
#include "boot_fixture.h"
#include "game/core/server_time.h"
#include "platform/fake/fake_time_server.h"

namespace pawspa::testing {
namespace {

constexpr std::uint64_t kNetworkMs = 3'900'000'000'000ULL;  // in 2023, the device clock in 2025

struct ClockCase {
  const char* name;
  double answer_after;  // seconds after the query starts; below 0: never
  bool network_time;    // the load reads the network time (else the device clock)
  double load_after;    // the first table step comes this many seconds after the query starts
};

class BootClock : public BootFixture {};

TEST_F(BootClock, TheLoadWaitsForTheAnswerOrTheDeadlineWhileFramesGoOn) {
  const ClockCase cases[] = {
      {"answers at once", 0, true, 0},
      {"answers after 0.4 s", 0.4, true, 0.4},
      {"silent", -1, false, 1.0},
      {"answers after the deadline", 1.5, false, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder);
    start({.settings = {{ServerTime::kFirstServerKey, "first.example"}}});
    auto fake = std::make_shared<platform::FakeTimeServer>();
    fake->answer("first.example", kNetworkMs);
    if (c.answer_after != 0) fake->hold();
    world->provide<platform::TimeServer>(fake);

    ASSERT_TRUE(world->run_until([&] { return tables() != nullptr; }, 600, kFrame));
    const double t0 = world->clock().unscaled_time();
    const auto f0 = world->frame_count();
    ASSERT_EQ(fake->queries().size(), 1u) << "asked once, as the manager is made";
    EXPECT_EQ(fake->held(), c.answer_after != 0 ? 1u : 0u) << "the query does not hold up the frame";

    double load_started = -1;
    for (int i = 0; i < 300 && load_started < 0; ++i) {
      world->frame(kFrame);
      const double t = world->clock().unscaled_time() - t0;
      if (c.answer_after > 0 && fake->held() && t >= c.answer_after) fake->release();
      if (tables()->loadCount > 0) load_started = t;
    }
    ASSERT_GE(load_started, 0) << "the table load never began";
    EXPECT_GE(load_started, c.load_after - 1e-9);
    EXPECT_LE(load_started, c.load_after + 4 * kFrame);
    EXPECT_GE(world->frame_count() - f0, static_cast<std::int64_t>(c.load_after / kFrame))
        << "the loading screen had its frames while waiting";
    EXPECT_EQ(world->scenes().active_scene(), "Loading");

    auto& clock = ServerTime::of(*world);
    EXPECT_FALSE(clock.pending());
    EXPECT_EQ(clock.isInitialized, c.network_time);
    EXPECT_EQ(clock.failNum, c.network_time ? 0 : 1);
    if (c.answer_after > 0) fake->release();  // an answer after the deadline changes nothing
    ASSERT_TRUE(run_until_scene("Main"));
    EXPECT_EQ(clock.isInitialized, c.network_time);
    EXPECT_EQ(clock.Now().civil().year, c.network_time ? 2023 : 2025);
  }
}

}  // namespace
}  // namespace pawspa::testing
