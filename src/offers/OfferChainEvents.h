#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/offers/PopUpOfferType.h"

namespace offers {

// The steps of the main menu's entry sequence that the offers take part in, each published when
// the step before the next one is over.
struct OnProgressPassRewardsCheckedEvent final : core::GlobalEvent<> {};
struct OnFirstPurchaseBonusCheckedEvent final : core::GlobalEvent<> {};
struct OnProgressPassOfferFirstShowCheckedEvent final : core::GlobalEvent<> {};
struct OnGoldOfferFirstShowCheckedEvent final : core::GlobalEvent<> {};
struct OnProgressiveOfferCheckedEvent final : core::GlobalEvent<> {};
struct OnThreeInOneOfferFirstShowCheckedEvent final : core::GlobalEvent<> {};

// The offers configuration was read (also when there was none).
struct OnPopUpOffersControllerReadyEvent final : core::GlobalEvent<> {};
// The queue's turn for the offer of this kind to show itself; only that offer answers.
struct OnShowNextPopUpOfferEvent final : core::GlobalEvent<PopUpOfferType> {};
// A queued offer is done (closed, or nothing to show); the queue shows its next one.
struct OnHeroUpgradeOfferCheckEvent final : core::GlobalEvent<> {};
struct OnHeroUnlockOfferCheckEvent final : core::GlobalEvent<> {};
struct OnNinjaCopiesPackOfferCheckEvent final : core::GlobalEvent<> {};
struct OnNinjaPackOfferCheckEvent final : core::GlobalEvent<> {};
struct OnChapterPackOfferCheckEvent final : core::GlobalEvent<> {};

}  // namespace offers
