#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace core {
struct ProgressReward;
}

namespace progression {

class PremiumProgressPassBuyWindow;

// The progress pass track changed; true: slide the track view afterwards.
struct OnLevelsRewardsChangeEvent final : core::GlobalEvent<bool> {};
// A premium reward of the progress pass was collected.
struct OnPremiumRewardsChangeEvent final : core::GlobalEvent<> {};
// A collect button granted this free reward; the pass records its collection.
struct GetRewardEvent final : core::GlobalEvent<const core::ProgressReward*> {};
// The premium reward paired with this free reward was pressed.
struct GetPremiumRewardEvent final : core::GlobalEvent<const core::ProgressReward*> {};
// The premium progress pass's buy button was pressed.
struct OnPremiumPassBuyButtonClickEvent final : core::GlobalEvent<> {};
// The progress pass opened a new highest world; the payload is its number.
struct OnWorldChangedEvent final : core::GlobalEvent<int> {};
// The first slot's premium buy button was pressed.
struct OnPremiumPassOpenPurchaceWindowClickEvent final : core::GlobalEvent<> {};
// A premium reward was pressed before its slot's task was complete.
struct OnLockedPremiumRewardClickEvent final : core::GlobalEvent<> {};
// The premium pass's buy window has started; the pass keeps it.
struct OnPremiumProgressPassBuyWindowAppearEvent final : core::GlobalEvent<PremiumProgressPassBuyWindow*> {};
// A progress pass task was completed; the payload is its store key.
struct OnTaskCompleteEvent final : core::GlobalEvent<std::string> {};

}  // namespace progression
