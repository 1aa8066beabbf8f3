#pragma once
// The desktop's local notifications: the schedule is kept while the program runs; an item falling
// due is shown through the desktop's notification service by starting its helper program
// (`notify-send`, directly with its arguments, never through a shell), and where that helper is
// missing it is written to the log instead.
#include <functional>
#include <string>
#include <vector>

#include "platform/local_notifications.h"

namespace engine {
class Log;
}

namespace platform {

class DesktopNotifications final : public LocalNotifications {
 public:
  // `helper`: the program that shows one item, started with the options, "--", title and body.
  DesktopNotifications(engine::Log& log, std::function<engine::DateTime()> local_now,
                       std::string helper = "notify-send")
      : log_(log), now_(std::move(local_now)), helper_(std::move(helper)) {}

  void register_channel(const std::string& id, const std::string& name, const std::string& description,
                        int importance) override;
  int schedule(const std::string& title, const std::string& body, const std::string& small_icon,
               engine::DateTime local_time, const std::string& channel) override;
  void cancel_all() override;
  void poll() override;

 private:
  bool show(const LocalNotification& n);

  engine::Log& log_;
  std::function<engine::DateTime()> now_;
  std::vector<LocalNotification> scheduled_;
  std::string helper_;
  std::vector<int> helpers_;  // started helpers not yet reaped
  std::string app_name_ = "Pawspa";
  bool helper_missing_ = false;
  int last_id_ = 0;
};

}  // namespace platform
