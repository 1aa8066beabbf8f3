/*
 * Reports the local notifications held by the fake service as one JSON object. The section looks
 * up the world's notification service, brings the fake up to date, then copies its channels and
 * its scheduled, shown and fired lists. Those three lists go through one converter, so their rows
 * have the same shape.
 */
#include "common/notification_section.h"

#include "engine/text/datetime_format.h"
#include "platform/fake/fake_local_notifications.h"

namespace app {

namespace {

using ojson = nlohmann::ordered_json;

ojson items(const std::vector<platform::LocalNotification>& list) {
  // Starting from an explicit array makes an empty list come out as [] rather than null.
  ojson out = ojson::array();
  for (const auto& n : list)
    out.push_back({{"id", n.id}, {"title", n.title}, {"body", n.body}, {"icon", n.small_icon},
                   {"fires", engine::format_general(n.local_time)}, {"channel", n.channel}});
  return out;
}

ojson section(engine::World& w) {
  ojson d;
  auto* fake = dynamic_cast<platform::FakeLocalNotifications*>(w.service<platform::LocalNotifications>());
  d["recorded"] = fake != nullptr;  // the desktop's service keeps no record
  // With another service, or none, `recorded` is false and stands alone, so a reader must test it
  // before looking for the lists.
  if (!fake) return d;
  fake->poll();  // what fell due while no frame ran (in the background)
  ojson channels = ojson::array();
  for (const auto& c : fake->channels)
    channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  d["channels"] = channels;
  d["scheduled"] = items(fake->scheduled);
  d["shown"] = items(fake->shown);
  d["fired"] = items(fake->fired);
  d["cancellations"] = fake->cancellations;
  return d;
}

}  // namespace

void register_notification_section(engine::World& world) { world.dump_sections().add("notifications", section); }

}  // namespace app
