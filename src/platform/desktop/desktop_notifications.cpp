/*
 * Keeps reminders in memory and, on each poll, hands the due ones to a helper program or the log.
 * schedule adds to scheduled_; poll moves due items out, shows them and then calls deliver for
 * each, whether it was shown or logged. Nothing fires unless poll is called.
 */
#include "platform/desktop/desktop_notifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/text/datetime_format.h"

extern char** environ;

namespace platform {

void DesktopNotifications::register_channel(const std::string& id, const std::string& name, const std::string&,
                                            int importance) {
  log_.info("notifications: channel " + id + " (" + name + ", importance " + std::to_string(importance) + ")");
}

// Ids start at 1 and are not reused, since cancel_all leaves the counter alone.
int DesktopNotifications::schedule(const std::string& title, const std::string& body, const std::string& small_icon,
                                   engine::DateTime local_time, const std::string& channel) {
  scheduled_.push_back({++last_id_, title, body, small_icon, local_time, channel});
  return last_id_;
}

void DesktopNotifications::cancel_all() { scheduled_.clear(); }

void DesktopNotifications::poll() {
  for (auto it = helpers_.begin(); it != helpers_.end();) {
    int status = 0;
    // 0 means the helper still runs; its pid, or an error when there is nothing to wait for, drops
    // it from the list.
    if (waitpid(*it, &status, WNOHANG) != 0) it = helpers_.erase(it);
    else ++it;
  }
  const engine::DateTime now = now_();
  std::vector<LocalNotification> due;
  // An item due exactly now is taken. Due items leave scheduled_ before any is shown or delivered,
  // so code called from there may change the schedule without upsetting the loop below.
  std::erase_if(scheduled_, [&](const LocalNotification& n) {
    if (n.local_time > now) return false;
    due.push_back(n);
    return true;
  });
  for (const auto& n : due) {
    if (!show(n))
      log_.info("notification " + std::to_string(n.id) + " due " + engine::format_general(n.local_time) + ": " +
                (n.title.empty() ? std::string() : n.title + ": ") + n.body);
    deliver(n);
  }
}

bool DesktopNotifications::show(const LocalNotification& n) {
  if (helper_missing_) return false;
  std::string program = helper_;
  std::string app = "--app-name=" + app_name_;
  std::string title = n.title.empty() ? app_name_ : n.title;
  std::string body = n.body;
  std::string end = "--";  // a text starting with "-" is not read as an option
  std::vector<char*> argv{program.data(), app.data(), end.data(), title.data(), body.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    // One failed start turns the helper off for this object's lifetime; from then on false sends
    // poll to the log.
    helper_missing_ = true;
    log_.info("notifications: " + helper_ + " cannot be started; due reminders go to the log");
    return false;
  }
  helpers_.push_back(pid);
  return true;
}

}  // namespace platform
