/*
 * Turns the shared collect flow into the quests' unlock: the base's get button reaches Grant,
 * which publishes the unlock event and returns true, so the base goes on to report the reward
 * collected.
 */
#include "src/progression/progresspass/ProgressPassQuestsSlot.h"

#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/quests/QuestEvents.h"

namespace progression {

void ProgressPassQuestsSlot::BindWidgets(engine::WidgetTable& t) {
  ProgressPassRewardSlot::BindWidgets(t);
  BindInfoButton(t);
  BindGlow(t);
  BindTip(t);
}

// The quests' picture and tip are the template's own.
void ProgressPassQuestsSlot::ShowReward() {}

bool ProgressPassQuestsSlot::Grant() {
  core::GlobalEventManager::Get().GetEvent<OnUnlockQuestsEvent>().Publish();
  return true;
}

}  // namespace progression
