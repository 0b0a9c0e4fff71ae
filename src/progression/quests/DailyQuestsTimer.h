#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// The quests tab's label of the time left until the daily quests refresh, written each time the
// tab opens; it also schedules the reminder for the refresh.
class DailyQuestsTimer final : public engine::Component {
 public:
  static constexpr const char* kNotificationIdKey = "DailyQuestsNotificationId";
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnQuestPanelOpened();

 private:
  static void SheduleDailyQuestNotification(engine::TimeSpan left);

  engine::Ref<engine::Text> timerText_;
  core::Subscriptions subs_;
};

}  // namespace progression
