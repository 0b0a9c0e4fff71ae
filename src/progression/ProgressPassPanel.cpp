#include "src/progression/ProgressPassPanel.h"

#include "engine/DeviceSettings.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/offers/OfferChainEvents.h"

namespace progression {

using engine::DeviceSettings;

void ProgressPassPanel::Awake() {
  subs_.Add<hud::OnContinuePlayPanelCheckedEvent>(this, &ProgressPassPanel::OnContinuePlayPanelChecked);
  subs_.Add<backend::OnRewardpanelCloseEvent>(this, &ProgressPassPanel::OnRewardPanelClose);
}

void ProgressPassPanel::OnContinuePlayPanelChecked() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  const int rewardNumber = DeviceSettings::GetInt(kRewardNumberKey);
  if (rewardNumber == DeviceSettings::GetInt(kLastRewardNumberKey)) {
    bus.GetEvent<offers::OnProgressPassRewardsCheckedEvent>().Publish();
    return;
  }
  isNewRewards_ = true;
  DeviceSettings::SetInt(kLastRewardNumberKey, rewardNumber);
  bus.GetEvent<backend::OpenRewardWindowEvent>().Publish();
}

void ProgressPassPanel::OnRewardPanelClose() {
  if (!isNewRewards_) return;
  isNewRewards_ = false;
  core::GlobalEventManager::Get().GetEvent<offers::OnProgressPassRewardsCheckedEvent>().Publish();
}

}  // namespace progression
