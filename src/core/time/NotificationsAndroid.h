#pragma once
#include <string_view>

#include "src/core/time/IMobileNotifications.h"

namespace core {

// Local notifications on the game's channel of the device's notification service.
class NotificationsAndroid final : public IMobileNotifications {
 public:
  static constexpr std::string_view channelID = "VLM_notifications";

  NotificationsAndroid();  // registers the channel
  int ScheduleNotification(const std::string& title, const std::string& text, engine::TimeSpan delay) override;
  void CancelNotification(int id) override;
};

}  // namespace core
