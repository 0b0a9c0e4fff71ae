#pragma once
#include <string>
#include <vector>

#include "src/core/events/GlobalEvent.h"
#include "src/items/Reward.h"
#include "src/shop/RewardData.h"

namespace offers {

struct FirstPurchaseBonusAnnouncement {
  std::vector<items::Reward> rewards;
  bool claimable = false;
  std::string buttonIcon;
};

// The bonus window started; the controller loads its state and announces an unclaimed bonus.
struct OnFirstPurchaseBonusWindowAppearEvent final : core::GlobalEvent<> {};
struct OnFirstPurchaseBonusReadyEvent final : core::GlobalEvent<FirstPurchaseBonusAnnouncement> {};
struct OnFirstPurchaseBonusButtonClickEvent final : core::GlobalEvent<> {};
// The bonus opens from its button; whether it can be claimed.
struct OnFirstPurchaseBonusOpenEvent final : core::GlobalEvent<bool> {};
// The first priced purchase made the bonus claimable.
struct OnFirstPurchaseBonusStateChangeEvent final : core::GlobalEvent<> {};
struct OnFirstPurchaseBonusOpenAfterAnimationEvent final : core::GlobalEvent<> {};
struct OnFirstPurchaseBonusClaimClickEvent final : core::GlobalEvent<> {};
// Granted and stored: the rewards to play out, in configured order.
struct OnFirstPurchaseBonusRewardsApplySuccessEvent final : core::GlobalEvent<std::vector<shop::RewardData>> {};
struct OnFirstPurchaseBonusRewardsApplyFailEvent final : core::GlobalEvent<> {};

}  // namespace offers
