/*
 * Writes the time left until new season quests when the quest tab announces that it opened; the
 * text does not count down in between.
 */
#include "src/progression/quests/SeasonQuestsTimer.h"

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/time/TimeManager.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestTimerText.h"

namespace progression {

void SeasonQuestsTimer::BindWidgets(engine::WidgetTable& t) { t.Widget("", &SeasonQuestsTimer::timerText_); }

void SeasonQuestsTimer::Awake() { subs_.Add<OnQuestPanelOpenEvent>(this, &SeasonQuestsTimer::OnQuestPanelOpened); }

void SeasonQuestsTimer::OnQuestPanelOpened() {
  // Opened at 22:30 local time, with the next 01:00 as the goal, this gives 2 hours 30 minutes.
  const engine::TimeSpan left = core::TimeManager::Get1AM() - core::TimeManager::GetLocalTime();
  timerText_->set_text(QuestTimerText::Build(left, "tkNewQuestsIn", false));
}

}  // namespace progression
