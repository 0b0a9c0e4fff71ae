#pragma once
#include "src/core/events/GlobalEvent.h"

namespace progression {

// The battle pass season configuration is set.
struct OnBattlePassDataReadyEvent final : core::GlobalEvent<> {};
// The premium of the active pass was bought; true while the explorer pass is the active pass.
struct OnBattlePassActivateEvent final : core::GlobalEvent<bool> {};
// The seasonal premium was taken away.
struct OnBattlePassStopEvent final : core::GlobalEvent<> {};
// Tokens were turned into tiers.
struct OnBattlePassDataUpdatedEvent final : core::GlobalEvent<> {};
// The season check after the store loaded is over.
struct OnBattlePassSeasonUpdateEvent final : core::GlobalEvent<> {};
// The explorer pass is over for good; the seasonal pass follows.
struct OnExplorerPassCompleteEvent final : core::GlobalEvent<> {};
// The explorer pass's track is used up while its premium is not bought.
struct OnExplorerPassFinishedEvent final : core::GlobalEvent<> {};

}  // namespace progression
