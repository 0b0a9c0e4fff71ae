#include "src/progression/progresspass/ProgressPassQuestsSlot.h"

#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/ui/widgets/PopupAnimation.h"

namespace progression {

void ProgressPassQuestsSlot::BindWidgets(engine::WidgetTable& t) {
  ProgressPassRewardSlot::BindWidgets(t);
  BindInfoButton(t);
  BindGlow(t);
  t.Widget("tip", &ProgressPassQuestsSlot::tipAnimation_);
}

// The quests' picture and tip are the template's own.
void ProgressPassQuestsSlot::ShowReward() {}

bool ProgressPassQuestsSlot::Grant() {
  core::GlobalEventManager::Get().GetEvent<OnUnlockQuestsEvent>().Publish();
  return true;
}

void ProgressPassQuestsSlot::OnInfoClick() {
  if (tipAnimation_) tipAnimation_->ShowAnimation();
}

}  // namespace progression
