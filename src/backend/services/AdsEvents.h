#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// The ads mediation SDK started (after the privacy answer when it was still owed).
struct OnAppLovinInitializedEvent final : core::GlobalEvent<> {};
struct OnRewardedADVideoSuccessEvent final : core::GlobalEvent<> {};
struct OnRewardedADVideoCloseEvent final : core::GlobalEvent<> {};
struct OnRewardedADVideoShowFailEvent final : core::GlobalEvent<> {};
struct OnAdsWatchSuccessEvent final : core::GlobalEvent<> {};
// The privacy panel should ask the player.
struct OnCheckPrivacyPolicyEvent final : core::GlobalEvent<> {};
// The player answered the privacy panel; the payload is whether consent was granted.
struct OnPrivacyPolicyAcceptEvent final : core::GlobalEvent<bool> {};

}  // namespace backend
