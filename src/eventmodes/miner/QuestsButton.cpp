/*
 * Turns the event data into the number on the button's badge and passes taps on to
 * OnButtonClicked.
 */
#include "src/eventmodes/miner/QuestsButton.h"

#include <string>

#include "engine/ui/WidgetTable.h"
#include "src/eventmodes/miner/EventData.h"
#include "src/ui/widgets/TabNotification.h"

namespace eventmodes::miner {

void QuestsButton::BindWidgets(engine::WidgetTable& t) {
  using P = QuestsButton;
  t.Widget("button/notification", &P::notification_);
  t.Click("button", &P::OnClicked);
}

void QuestsButton::UpdateNotification(const EventData& data) {
  // Counted afresh from the data on each call, so nothing carries over between updates; quests
  // already marked complete add nothing.
  int count = 0;
  for (const events::QuestGameEventQuestData& quest : data.quests.questsList) {
    if (!quest.isComplete && quest.value == quest.ConfigValue()) ++count;
  }
  for (const events::QuestGameEventQuestData& quest : data.weeklyQuests.questsList) {
    if (!quest.isComplete && quest.value >= quest.ConfigValue()) ++count;
  }
  // The daily reward adds one, so with two counted quests the badge reads "3".
  if (data.CanCollectDailyReward()) ++count;
  if (count >= 1) {
    notification_->Show();
    notification_->SetText(std::to_string(count));
  } else {
    notification_->Hide();
  }
}

void QuestsButton::OnClicked() {
  if (OnButtonClicked) OnButtonClicked();
}

}  // namespace eventmodes::miner
