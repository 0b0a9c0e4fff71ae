/*
 * Draws the premium reward from three inputs: the entry's collected flag, the canCollect flag set
 * by the owning slot, and whether the pass is premium. The setters only store their values, so
 * UpdateUI has to follow them. A press publishes an event and grants nothing by itself.
 */
#include "src/progression/progresspass/ProgressPassPremiumReward.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/RewardUI.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/progresspass/LevelRewardData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"

namespace progression {

void ProgressPassPremiumReward::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ProgressPassPremiumReward::button_);
  t.Click("", &ProgressPassPremiumReward::OnButtonClick);
  // The pulse holds the reward's picture: one component per object.
  t.Widget("pulse", &ProgressPassPremiumReward::scaleAnimation_);
  t.Widget("pulse/slot", &ProgressPassPremiumReward::slot_);
  t.Widget("locker", &ProgressPassPremiumReward::locker_);
  t.Widget("checker", &ProgressPassPremiumReward::checker_);
}

// The pulse waits for the slot's task.
void ProgressPassPremiumReward::Awake() { scaleAnimation_->set_enabled(false); }

void ProgressPassPremiumReward::UpdateUI() {
  if (!reward_ || !reward_->premiumReward.reward) return;
  const bool collected = reward_->premiumReward.isCollected;
  slot_->SetReward(*reward_->premiumReward.reward);
  // Decided before the premium check, so an uncollected reward can still be pressed without the
  // premium pass.
  button_->set_interactable(!collected);
  const LevelRewardsController* pass = LevelRewardsController::Get();
  if (!pass || !pass->IsPremium()) return;
  // The marks only move forward: unlocked once premium, checked once collected.
  locker_->SetActive(false);
  if (canCollect_) scaleAnimation_->set_enabled(true);
  if (collected) {
    checker_->SetActive(true);
    // The order matters: canCollect_ stays true after collecting, so the line above has just
    // switched the pulse on and this one has to switch it off again.
    scaleAnimation_->set_enabled(false);
  }
}

void ProgressPassPremiumReward::OnButtonClick() {
  if (!reward_ || reward_->premiumReward.isCollected) return;
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (canCollect_) {
    // The event carries the entry's track reward, not its premium reward.
    bus.GetEvent<GetPremiumRewardEvent>().Publish(reward_->reward);
  } else {
    bus.GetEvent<OnLockedPremiumRewardClickEvent>().Publish();
  }
}

}  // namespace progression
