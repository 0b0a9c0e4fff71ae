#pragma once
#include "src/core/events/GlobalEvent.h"

namespace offers {

// The queue's turn made a new hero unlock offer; its window pops it up.
struct OnHeroUnlockOfferGenerateEvent final : core::GlobalEvent<> {};
// The offered hero became owned, whichever way; the offer is gone.
struct OnHeroUnlockOfferStopEvent final : core::GlobalEvent<> {};
// The offer was bought and its hero joined the roster.
struct OnHeroUnlockOfferBuyEvent final : core::GlobalEvent<> {};
// The offer's button in the bar: the panel opens in the offer frame.
struct OnHeroUnlockOfferButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace offers
