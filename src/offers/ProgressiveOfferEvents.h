#pragma once
#include <vector>

#include "src/core/events/GlobalEvent.h"
#include "src/shop/RewardData.h"

namespace offers {

struct ProgressiveOfferState;

// The progressive offer's window started in the menu (the offer is set up then) or is gone.
struct OnProgressiveOfferWindowAppearEvent final : core::GlobalEvent<> {};
struct OnProgressiveOfferWindowDestroyEvent final : core::GlobalEvent<> {};
// The running offer for the window to fill itself with, at each appearance.
struct OnProgressiveOfferReadyEvent final : core::GlobalEvent<const ProgressiveOfferState*> {};
// The first-show chain's turn for the window to pop up; its close publishes
// OnProgressiveOfferCheckedEvent.
struct OnProgressiveOfferFirstShowEvent final : core::GlobalEvent<> {};
// A pack's free or buy button: the pack's number.
struct OnProgressiveOfferTakeClickEvent final : core::GlobalEvent<int> {};
struct ProgressiveOfferTaken {
  int pack = 0;
  std::vector<shop::RewardData> rewards;
};
// Granted and stored: the window plays the rewards out, then publishes the finish event.
struct OnProgressiveOfferPackTakenEvent final : core::GlobalEvent<ProgressiveOfferTaken> {};
struct OnProgressiveOfferRewardsShownEvent final : core::GlobalEvent<> {};
// Every pack taken or the time over: the window and its bar button go.
struct OnProgressiveOfferEndEvent final : core::GlobalEvent<> {};
// The offer's bar button was pressed.
struct OnProgressiveOfferButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace offers
