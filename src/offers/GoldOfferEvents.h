#pragma once
#include <string>

#include "engine/DateTime.h"
#include "src/core/events/GlobalEvent.h"

namespace offers {

struct GoldOfferAnnouncement {
  int gold = 0;
  engine::DateTime appearTime;
  std::string buttonIcon;
  // The pack's price as the store shows it.
  std::string price;
};

// The gold offer's window started; the controller loads its state and announces a live offer.
struct OnGoldOfferWindowAppearEvent final : core::GlobalEvent<> {};
struct OnGoldOfferReadyEvent final : core::GlobalEvent<GoldOfferAnnouncement> {};
// The entry sequence's turn to pop the offer up, once.
struct OnGoldOfferFirstShowEvent final : core::GlobalEvent<> {};
struct OnGoldOfferBuyButtonClickEvent final : core::GlobalEvent<> {};
// The offer's button in the bar: the window opens in the offer frame.
struct OnGoldOfferButtonClickEvent final : core::GlobalEvent<> {};
// The pack was granted and stored: this much gold to fly.
struct OnGoldOfferBuySuccessEvent final : core::GlobalEvent<int> {};

}  // namespace offers
