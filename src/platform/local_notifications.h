#pragma once
// Port to the device's local notifications: one channel, notifications scheduled at a local date
// and time, cancelled all at once (scheduled and shown), and the items shown while the game runs
// reported back. `poll()` moves a form's schedule on to the clock's present.
#include <functional>
#include <string>

#include "engine/core/datetime.h"

namespace platform {

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string body;
  std::string small_icon;
  engine::DateTime local_time;  // fire time, device local time
  std::string channel;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void register_channel(const std::string& id, const std::string& name, const std::string& description,
                                int importance) = 0;
  // Returns the notification's id.
  virtual int schedule(const std::string& title, const std::string& body, const std::string& small_icon,
                       engine::DateTime local_time, const std::string& channel) = 0;
  // Cancels every scheduled notification and takes away every shown one.
  virtual void cancel_all() = 0;
  // Shows the items due by now.
  virtual void poll() {}
  // Called with each item as it is shown.
  void on_received(std::function<void(const LocalNotification&)> handler) { received_ = std::move(handler); }

 protected:
  void deliver(const LocalNotification& n) {
    if (received_) received_(n);
  }

 private:
  std::function<void(const LocalNotification&)> received_;
};

}  // namespace platform
