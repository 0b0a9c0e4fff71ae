#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"

namespace core {

class IMobileNotifications;

// The facade over the platform's local notifications; does nothing until it has started.
class MobileNotifications : public engine::Component {
 public:
  // 0 when there is no implementation yet.
  static int ScheduleNotification(const std::string& title, const std::string& text, engine::TimeSpan delay);
  static void CancelNotification(int id);

  void Start() override;

 private:
  struct State;
};

}  // namespace core
