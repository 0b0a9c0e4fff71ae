/*
 * Each opening of the quest panel recomputes the time left until the daily refresh, replaces the
 * pending reminder and rewrites the label. The reminder's ID lives in the device settings, which
 * links one opening to the next.
 */
#include "src/progression/quests/DailyQuestsTimer.h"

#include "engine/DeviceSettings.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/time/MobileNotifications.h"
#include "src/core/time/TimeManager.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestTimerText.h"

namespace progression {

void DailyQuestsTimer::BindWidgets(engine::WidgetTable& t) { t.Widget("", &DailyQuestsTimer::timerText_); }

void DailyQuestsTimer::Awake() { subs_.Add<OnQuestPanelOpenEvent>(this, &DailyQuestsTimer::OnQuestPanelOpened); }

void DailyQuestsTimer::OnQuestPanelOpened() {
  const engine::TimeSpan left = QuestController::GetDailyQuestRefreshDate() - core::TimeManager::GetLocalTime();
  // Once the refresh date is reached no reminder is scheduled, but the label is still built from
  // the zero or negative span.
  if (left.Ticks() > 0) SheduleDailyQuestNotification(left);
  // The two-slot layout has room for the time only on its own line.
  timerText_->set_text(QuestTimerText::Build(left, "tkRefreshesIn", QuestController::GetDailyQuestsCount() < 3));
}

// The earlier reminder is cancelled before its ID is overwritten; otherwise every opening of the
// tab would add another one.
void DailyQuestsTimer::SheduleDailyQuestNotification(engine::TimeSpan left) {
  if (engine::DeviceSettings::HasKey(kNotificationIdKey)) {
    core::MobileNotifications::CancelNotification(engine::DeviceSettings::GetInt(kNotificationIdKey));
  }
  const int id = core::MobileNotifications::ScheduleNotification(
      engine::Localization::Translate("tkDailyQuestsReadyTitle"), engine::Localization::Translate("tkDailyQuestsReady"),
      left);
  engine::DeviceSettings::SetInt(kNotificationIdKey, id);
}

}  // namespace progression
