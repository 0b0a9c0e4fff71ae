#include "src/progression/progresspass/ProgressPassSlot.h"

#include "engine/GameObject.h"
#include "src/progression/progresspass/ProgressPassPremiumReward.h"

namespace progression {

void ProgressPassSlot::Awake() { premiumReward_ = gameObject().GetComponentInChildren<ProgressPassPremiumReward>(true); }

void ProgressPassSlot::HideObjective() {
  if (!premiumReward_) return;
  premiumReward_->set_canCollect(true);
  premiumReward_->UpdateUI();
}

void ProgressPassSlot::SetRewardData(const LevelRewardData* data) {
  rewardData_ = data;
  if (!premiumReward_) return;
  premiumReward_->SetReward(data);
  premiumReward_->UpdateUI();
}

void ProgressPassSlot::UpdateSlotUI() {
  if (premiumReward_) premiumReward_->UpdateUI();
}

}  // namespace progression
