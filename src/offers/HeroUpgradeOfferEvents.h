#pragma once
#include "src/core/events/GlobalEvent.h"

namespace offers {

// The queue's turn made a new hero upgrade offer; its window pops it up.
struct OnHeroUpgradeOfferGenerateEvent final : core::GlobalEvent<> {};
// The offer was bought and its hero raised.
struct OnHeroUpgradeOfferBuyEvent final : core::GlobalEvent<> {};
// The offer's button in the bar: the panel opens in the offer frame.
struct OnHeroUpgradeOfferButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace offers
