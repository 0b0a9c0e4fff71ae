/*
 * Gives a slot its number, bars, objective and condition text, all through the base's helpers that
 * skip unbound widgets. The reward is read through the entry each time and not cached, so a new
 * entry takes effect at the next ShowCondition.
 */
#include "src/progression/progresspass/ProgressPassTaskSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/ProgressReward.h"
#include "src/hud/ProgressPanelTutorial.h"
#include "src/progression/progresspass/LevelRewardData.h"

namespace progression {

void ProgressPassTaskSlot::BindWidgets(engine::WidgetTable& t) {
  using S = ProgressPassTaskSlot;
  t.Widget("leftBar", &S::leftBar_);
  t.Widget("rightBar", &S::rightBar_);
  t.Widget("numberGoldBg", &S::numberGoldBg_);
  t.Widget("numberText", &S::numberText_);
  t.Widget("objective", &S::objective_);
  t.Widget("conditionText", &S::conditionText_);
}

// This and the next two methods only switch their widgets on; nothing in this class switches them
// off again.
void ProgressPassTaskSlot::ShowLeftProgressBar() { SetShown(leftBar_, true); }

void ProgressPassTaskSlot::ShowRightProgressBar() { SetShown(rightBar_, true); }

void ProgressPassTaskSlot::ShowNumerGoldBg() { SetShown(numberGoldBg_, true); }

void ProgressPassTaskSlot::HideObjective() {
  SetShown(objective_, false);
  // The base call opens the premium reward for collecting; without it only the objective's look
  // would change.
  ProgressPassSlot::HideObjective();
}

void ProgressPassTaskSlot::SetNumber(int number) { SetText(numberText_, std::to_string(number)); }

const core::ProgressReward* ProgressPassTaskSlot::reward() const { return rewardData_ ? rewardData_->reward : nullptr; }

void ProgressPassTaskSlot::ShowCondition() {
  // The same words as the run's objective line, which writes a hero level into its text.
  const core::ProgressReward* shown = reward();
  // A missing reward or an empty condition clears the text, so the previous entry's words do not
  // linger.
  SetText(conditionText_, shown && !shown->task.condition.empty() ? hud::ProgressPanelTutorial::ObjectiveText(*shown) : "");
}

}  // namespace progression
