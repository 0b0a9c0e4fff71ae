#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/offers/DailyOfferInfo.h"

namespace offers {

// A daily deal's buy tap: the buy panel shows it.
struct OnBuyOfferItemClickEvent final : core::GlobalEvent<OfferInfo> {};
// A daily deal confirmed in the buy panel: the daily-offers controller charges and grants it.
struct OnDailyOfferSlotClickEvent final : core::GlobalEvent<OfferInfo> {};

}  // namespace offers
