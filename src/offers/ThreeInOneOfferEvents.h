#pragma once
#include <map>
#include <vector>

#include "src/core/events/GlobalEvent.h"
#include "src/shop/RewardData.h"

namespace offers {

struct ThreeInOneOfferState;

// The three-in-one window started in the menu or is gone.
struct OnThreeInOneOfferWindowAppearEvent final : core::GlobalEvent<> {};
struct OnThreeInOneOfferWindowDestroyEvent final : core::GlobalEvent<> {};
// The running offer for the window to fill itself with.
struct OnThreeInOneOfferReadyEvent final : core::GlobalEvent<const ThreeInOneOfferState*> {};
// The first-show chain's turn for the window to pop up; its close publishes
// OnThreeInOneOfferFirstShowCheckedEvent.
struct OnThreeInOneOfferFirstShowEvent final : core::GlobalEvent<> {};
// A pack's buy button (its number) or the buy-all button (any number from the pack count up).
struct OnThreeInOneOfferBuyClickEvent final : core::GlobalEvent<int> {};
// Granted and stored: each bought pack's rewards by pack number, in grant order.
struct OnThreeInOneOfferBoughtEvent final : core::GlobalEvent<std::map<int, std::vector<shop::RewardData>>> {};
// The window played the rewards out: the offer and its bar button go.
struct OnThreeInOneOfferRewardsShownEvent final : core::GlobalEvent<> {};
struct OnThreeInOneOfferEndEvent final : core::GlobalEvent<> {};
struct OnThreeInOneOfferButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace offers
