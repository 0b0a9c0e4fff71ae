#pragma once
#include <string>
#include <vector>

#include "src/core/events/GlobalEvent.h"
#include "src/offers/ProgressPackOfferData.h"
#include "src/shop/RewardData.h"

namespace offers {

struct ProgressPackAnnouncement {
  ProgressPackOfferData pack;
  std::string buttonIcon;
};

// The progress pack's window started; the controller loads the schedule and announces the pack of the day.
struct OnProgressPackOfferWindowAppearEvent final : core::GlobalEvent<> {};
struct OnProgressPackOfferReadyEvent final : core::GlobalEvent<ProgressPackAnnouncement> {};
// The first-show chain's turn to pop the pack up, once.
struct OnProgressPassOfferFirstShowEvent final : core::GlobalEvent<> {};
struct OnProgressPackOfferBuyButtonClickEvent final : core::GlobalEvent<> {};
// The offer's button in the bar: the window opens in the offer frame.
struct OnProgressPackButtonClickEvent final : core::GlobalEvent<> {};
// Granted and stored: the rewards to play out, in reward order.
struct OnProgressPackOfferBuySuccessEvent final : core::GlobalEvent<std::vector<shop::RewardData>> {};
struct OnProgressPackOfferBuyFailEvent final : core::GlobalEvent<> {};

}  // namespace offers
