/*
 * Holds the slot's entry and passes each change on to the premium element, if the slot has one.
 * That element redraws only when told, so each method here that changes its inputs calls UpdateUI
 * afterwards.
 */
#include "src/progression/progresspass/ProgressPassSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "src/progression/progresspass/LevelRewardData.h"
#include "src/progression/progresspass/ProgressPassPremiumReward.h"

namespace progression {

// Has to run before SetRewardData: until then premiumReward_ is null and the entry would be stored
// without reaching the premium element.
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

void ProgressPassSlot::SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void ProgressPassSlot::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

// False without an entry, for an entry without a reward, and in any state but the two named here.
bool ProgressPassSlot::IsCollectable() const {
  return rewardData_ && rewardData_->reward &&
         (rewardData_->state == LevelRewardState::current || rewardData_->state == LevelRewardState::canGet);
}

void ProgressPassSlot::UpdateSlotUI() {
  if (premiumReward_) premiumReward_->UpdateUI();
}

}  // namespace progression
