// The desktop's reminders: kept until due, shown by the helper program when it starts, else
// written to the log; a cancel takes every waiting one away.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/desktop/desktop_notifications.h"

namespace {

TEST(DesktopNotifications, DueItemsGoToTheHelperElseToTheLog) {
  engine::Log log;
  engine::DateTime now = engine::DateTime::from_civil_or_min({2024, 6, 15, 12, 0, 0});
  std::vector<std::string> received;
  // The first helper cannot be started, so its round has to fall back to the log. "true" starts
  // and exits at once, so its round has to leave the reminder out of the log.
  for (const char* helper : {"pawspa-no-such-helper", "true"}) {
    SCOPED_TRACE(helper);
    log.clear_recent();
    received.clear();
    platform::DesktopNotifications n(log, [&] { return now; }, helper);
    n.on_received([&](const platform::LocalNotification& item) { received.push_back(item.body); });
    n.schedule("", "-in an hour", "icon_0", now.add_seconds(3600), "default_channel");
    n.schedule("Title", "in two", "icon_0", now.add_seconds(7200), "default_channel");
    n.poll();
    EXPECT_TRUE(received.empty());
    now = now.add_seconds(3600);
    n.poll();
    EXPECT_EQ(received, std::vector<std::string>{"-in an hour"});
    const bool logged = std::any_of(log.recent().begin(), log.recent().end(),
                                    [](const std::string& l) { return l.find("due") != std::string::npos && l.find("-in an hour") != std::string::npos; });
    EXPECT_EQ(logged, std::string(helper) != "true");
    n.cancel_all();
    now = now.add_seconds(7200);
    // The clock now stands 10800 seconds past noon, beyond the second item's 7200, so without the
    // cancel this poll would raise the count to 2.
    n.poll();
    EXPECT_EQ(received.size(), 1u);
    // Takes back the 3600 + 7200 seconds, so the next helper's round starts at noon again.
    now = now.add_seconds(-10800);
  }
}

}  // namespace
