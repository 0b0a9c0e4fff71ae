/*
 * Passes notifications to the device's service under one channel, turning the caller's delay into
 * a local clock time.
 */
#include "src/core/time/NotificationsAndroid.h"

#include "engine/Singleton.h"
#include "services/LocalNotifications.h"
#include "src/core/time/DeviceClock.h"

namespace core {

// Registration happens on construction, so the channel exists before Schedule can name it.
NotificationsAndroid::NotificationsAndroid() {
  services::LocalNotifications::Get().RegisterChannel(
      {std::string(channelID), "VLM Channel", "Velmora notifications", 3});
}

int NotificationsAndroid::ScheduleNotification(const std::string& title, const std::string& text,
                                               engine::TimeSpan delay) {
  // The service takes a moment, not a delay: 90 minutes asked for at 18:00 becomes 19:30 on the
  // device clock.
  return services::LocalNotifications::Get().Schedule(title, text, engine::Singleton<DeviceClock>::Get().LocalNow() + delay,
                                                      std::string(channelID));
}

void NotificationsAndroid::CancelNotification(int id) { services::LocalNotifications::Get().Cancel(id); }

}  // namespace core
