/*
 * Turns the times left in the save tables into local notifications. The texts and the channel are
 * prepared in start; pause and quit cancel first and then build the set anew, so repeated pauses
 * don't pile up duplicates. CreateAllNotifications adds each delay to the device's local time and
 * hands the result to CreateNotification, which drops moments already passed and fills in an empty
 * message. Without a notification service these steps do nothing.
 */
#include "game/services/notification_manager.h"

#include <algorithm>

#include "engine/text/datetime_format.h"
#include "game/player/json_option_data.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"
#include "platform/local_notifications.h"

namespace pawspa {

namespace {

constexpr double kHour = 3600, kDay = 86400;

// Without the text table the key itself is returned, so a reminder would show the key rather than
// nothing.
std::string text(engine::World& w, const std::string& key) {
  auto* t = Json_TextData::instance(w);
  return t ? t->GetTextData(key) : key;
}

// N is passed as the upper bound, so this relies on range leaving its upper end out: three texts
// have the indices 0 to 2.
template <std::size_t N>
const std::string& draw(engine::World& w, const std::array<std::string, N>& texts) {
  return texts[static_cast<std::size_t>(w.random().range(0, static_cast<int>(N)))];
}

}  // namespace

void NotificationManager::start() {
  engine::World& w = world();
  push_title = text(w, "Push_Message_Title");
  push_message = text(w, "Push_Message_Content");
  for (std::size_t k = 0; k < push_close_message.size(); ++k)
    push_close_message[k] = text(w, "Push_Message_Hour_0" + std::to_string(k));
  for (std::size_t k = 0; k < push_day_message.size(); ++k)
    push_day_message[k] = text(w, "Push_Message_Day_0" + std::to_string(k));
  auto* port = w.service<platform::LocalNotifications>();
  if (!port) {
    w.log().warning("NotificationManager: no notification service; no reminders in this run");
    return;
  }
  port->register_channel(kChannel, kChannelName, kChannelDescription, kImportance);
  port->on_received([this](const platform::LocalNotification& n) { received(n); });
}

void NotificationManager::on_destroy() {
  // A surplus manager that is destroyed must not remove the callback that the one in use has
  // registered.
  if (!is_instance()) return;
  if (auto* port = world().service<platform::LocalNotifications>()) port->on_received({});
}

void NotificationManager::received(const platform::LocalNotification& n) {
  world().log().info("Notification received: id " + std::to_string(n.id) + ", title \"" + n.title + "\", body \"" +
                     n.body + "\", channel " + n.channel);
}

// The stored value 0 means on, and a missing option table counts as on too.
bool NotificationManager::reminders_on() {
  auto* o = Json_OptionData::instance(world());
  return !o || o->OptionData.Option_Notification == 0;
}

engine::DateTime NotificationManager::now() { return world().device_clock().local_now(); }

void NotificationManager::on_application_pause(bool paused) {
  // Runs for both directions of the event, which is how a return to the screen clears the
  // reminders.
  CancelNotifications();
  if (paused && reminders_on()) CreateAllNotifications();
}

void NotificationManager::on_application_quit() {
  CancelNotifications();
  if (reminders_on()) CreateAllNotifications();
}

void NotificationManager::CancelNotifications() {
  if (auto* port = world().service<platform::LocalNotifications>()) port->cancel_all();
}

void NotificationManager::CreateNotification(engine::DateTime returnTime, const std::string& message,
                                             const std::string& title) {
  if (now() >= returnTime) return;  // due now or earlier: passed
  auto* port = world().service<platform::LocalNotifications>();
  if (!port) return;
  port->schedule(title, message.empty() ? kDefaultBody : message, kSmallIcon, returnTime, kChannel);
}

void NotificationManager::CreateAllNotifications() {
  engine::World& w = world();
  auto* jm = JsonManager::instance(w);
  SavedTables* t = jm ? jm->tables() : nullptr;
  if (!t) {
    w.log().warning("NotificationManager: no tables loaded; no reminders");
    return;
  }
  const auto at = [&](double seconds) { return now().add_seconds(seconds); };

  const auto& cushions = t->rest_cushion.List_Cushions;
  // Slots without a cushion are set to 0, so no time from an earlier call survives. Cushion times
  // of 0, 120 and 300 give {0, 120, 300, 0} and a single reminder in 300 seconds.
  for (std::size_t k = 0; k < restroom_cushions.size(); ++k)
    restroom_cushions[k] = k < cushions.size() ? cushions[k].Cushion_time : 0;
  const double rest = *std::max_element(restroom_cushions.begin(), restroom_cushions.end());
  if (rest > 0) CreateNotification(at(rest), push_message, push_title);

  double craft = 0;
  for (const auto& wig : t->hair_wig.List_Hair_Wig) craft = std::max(craft, wig.Hair_Wig_Craft_Time);
  if (craft > 0) CreateNotification(at(craft), text(w, "Push_Message_Wig_00"), text(w, "Push_Message_Wig_Title"));

  const Data_User& user = t->user_data.UserData;
  if (user.UserData_TrainAdventure_Time > 0)
    CreateNotification(at(user.UserData_TrainAdventure_Time), text(w, "Push_Message_Train_00"),
                       text(w, "Push_Message_Train_Title"));

  // Each reminder draws its own text, so the same one may come up more than once.
  for (double hours : {8.0, 10.0, 12.0}) CreateNotification(at(hours * kHour), draw(w, push_close_message), "");
  for (double days : {1.0, 2.0, 3.0, 7.0, 15.0, 30.0}) CreateNotification(at(days * kDay), draw(w, push_day_message), "");
  // Falls due at practically the same moment as the one-day invitation above, since both lie 86400
  // seconds ahead.
  CreateNotification(at(24 * kHour), text(w, "Push_Message_Daily_Reward"), "");

  // Needs no test for a cool-down of 0: that gives the current moment, which CreateNotification
  // drops as passed.
  if (user.UserData_Hair_Salestand_Open == 0)
    CreateNotification(at(user.UserData_Hair_Salestand_Cooltime), text(w, "Push_Message_Kiosk_00"),
                       text(w, "Push_Message_Kiosk_Title"));
}

}  // namespace pawspa
