#pragma once
#include <string>

#include "engine/DateTime.h"

namespace core {

// The platform's local notification service.
class IMobileNotifications {
 public:
  virtual ~IMobileNotifications() = default;
  // Returns the platform's id of the notification.
  virtual int ScheduleNotification(const std::string& title, const std::string& text, engine::TimeSpan delay) = 0;
  virtual void CancelNotification(int id) = 0;
};

}  // namespace core
