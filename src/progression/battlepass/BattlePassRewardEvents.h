#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {
class Item;
}

namespace progression {

// Claim the next reward of a track; true for the premium track.
struct OnGetBattlePassRewarClick final : core::GlobalEvent<bool> {};
// The next tier's skip button was pressed.
struct TierSkipButtonClickEvent final : core::GlobalEvent<> {};
// A tier skip was paid; the pass adds the tier.
struct SkipTierApplyEvent final : core::GlobalEvent<> {};
// The gold-item pool's info button was pressed.
struct OnInfoButtonGoldItemSlotClick final : core::GlobalEvent<> {};

// Scroll the pass track to its hero reward.
struct OnBattlePassUniqueRewardClickEvent final : core::GlobalEvent<> {};

struct BattlePassItemInfoArgs {
  const core::Item* item = nullptr;
  int count = 0;
  bool canGet = false;
  bool isBattlePassReward = false;
};
// A unique item reward's info was asked for.
struct OnBattlePassItemInfoClickEvent final : core::GlobalEvent<BattlePassItemInfoArgs> {};

}  // namespace progression
