#pragma once
#include "src/core/events/GlobalEvent.h"

namespace offers {

// A daily deal was bought, paid with gold or with crystals, at cost; the payer tested the balance.
struct DailyOfferPayment {
  bool paidWithGold = false;
  bool paidWithCrystals = false;
  int cost = 0;
};
struct OnDailyOfferBuyEvent final : core::GlobalEvent<DailyOfferPayment> {};

// The pop-up offers' queue holds nothing more to show.
struct OnPopUpOffersCheckEvent final : core::GlobalEvent<> {};

}  // namespace offers
