#pragma once
// NotificationManager: the reminders. Each time the game leaves the screen (a pause) or quits it
// cancels every reminder and, with the player's reminder option on, schedules the whole set again
// from the save tables: the end of the longest rest, wig craft and train trip, invitations back
// after 8, 10 and 12 hours and 1, 2, 3, 7, 15 and 30 days, the next day's rewards, and the sales
// stand's cool-down while it is not bought. Coming back to the screen cancels them all.
#include <array>
#include <string>

#include "engine/core/datetime.h"
#include "engine/core/world.h"

namespace platform {
struct LocalNotification;
}

namespace pawspa {

class NotificationManager final : public engine::Singleton<NotificationManager> {
 public:
  static constexpr const char* kChannel = "default_channel";
  static constexpr const char* kChannelName = "Default Channel";
  static constexpr const char* kChannelDescription = "Generic notifications";
  static constexpr int kImportance = 3;  // default
  static constexpr const char* kSmallIcon = "icon_0";
  static constexpr const char* kDefaultBody = "Default message in case there's no message";

  std::array<double, 4> restroom_cushions{};
  // Looked up once, at the first frame, in the language of the start.
  std::string push_title;
  std::string push_message;
  std::array<std::string, 3> push_close_message;
  std::array<std::string, 2> push_day_message;

  void CreateNotification(engine::DateTime returnTime, const std::string& message, const std::string& title);
  void CreateAllNotifications();
  void CancelNotifications();

 protected:
  void start() override;
  void on_application_pause(bool paused) override;
  void on_application_quit() override;
  void on_destroy() override;  // the service no longer calls back into this scene's manager

 private:
  bool reminders_on();
  engine::DateTime now();
  void received(const platform::LocalNotification& n);
};

}  // namespace pawspa
