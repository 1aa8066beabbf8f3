#pragma once
// Local notifications for tests and the headless driver: records the channels, every item
// scheduled and each cancel, and shows the items due on the clock it is given (the virtual
// device clock) when polled.
#include <functional>
#include <utility>
#include <vector>

#include "platform/local_notifications.h"

namespace platform {

class FakeLocalNotifications final : public LocalNotifications {
 public:
  struct Channel {
    std::string id, name, description;
    int importance = 0;
  };

  explicit FakeLocalNotifications(std::function<engine::DateTime()> local_now) : now_(std::move(local_now)) {}

  void register_channel(const std::string& id, const std::string& name, const std::string& description,
                        int importance) override {
    channels.push_back({id, name, description, importance});
  }
  int schedule(const std::string& title, const std::string& body, const std::string& small_icon,
               engine::DateTime local_time, const std::string& channel) override {
    LocalNotification n{++last_id_, title, body, small_icon, local_time, channel};
    scheduled.push_back(n);
    ever_scheduled.push_back(n);
    return n.id;
  }
  void cancel_all() override {
    scheduled.clear();
    shown.clear();
    ++cancellations;
  }
  void poll() override {
    if (scheduled.empty()) return;  // nothing can be due (asked every frame)
    const engine::DateTime now = now_();
    std::vector<LocalNotification> due;
    for (auto it = scheduled.begin(); it != scheduled.end();) {
      if (it->local_time <= now) {
        due.push_back(*it);
        it = scheduled.erase(it);
      } else {
        ++it;
      }
    }
    for (const auto& n : due) {
      shown.push_back(n);
      fired.push_back(n);
      deliver(n);
    }
  }

  std::vector<Channel> channels;
  std::vector<LocalNotification> scheduled;       // waiting for their time
  std::vector<LocalNotification> shown;           // shown and not yet taken away
  std::vector<LocalNotification> fired;           // every item shown in this run
  std::vector<LocalNotification> ever_scheduled;  // every item scheduled in this run
  int cancellations = 0;

 private:
  std::function<engine::DateTime()> now_;
  int last_id_ = 0;
};

}  // namespace platform
