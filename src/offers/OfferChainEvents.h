#pragma once
#include "src/core/events/GlobalEvent.h"

namespace offers {

// The steps of the main menu's entry sequence that the offers take part in, each published when
// the step before the next one is over.
struct OnProgressPassRewardsCheckedEvent final : core::GlobalEvent<> {};
struct OnFirstPurchaseBonusCheckedEvent final : core::GlobalEvent<> {};
struct OnProgressPassOfferFirstShowCheckedEvent final : core::GlobalEvent<> {};
struct OnGoldOfferFirstShowCheckedEvent final : core::GlobalEvent<> {};

}  // namespace offers
