#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/offers/DailyOfferInfo.h"

namespace offers {

// A daily deal's buy tap: the buy panel shows it.
struct OnBuyOfferItemClickEvent final : core::GlobalEvent<OfferInfo> {};
// A daily deal confirmed in the buy panel: the daily-offers controller charges and grants it.
struct OnDailyOfferSlotClickEvent final : core::GlobalEvent<OfferInfo> {};
// The deals were loaded or drawn at start-up; then any refresh or purchase changed them.
struct OnDailyOffersLoadEvent final : core::GlobalEvent<> {};
struct OnDailyOffersChangeEvent final : core::GlobalEvent<> {};
// The deals' panel countdown reached zero: the controller draws new deals.
struct OnDailyOffersTimeOverEvent final : core::GlobalEvent<> {};
// The panel's refresh button: new deals for an advertisement.
struct OnRefreshDailyOffersClickEvent final : core::GlobalEvent<> {};
// The developer tools' refresh: new deals at once.
struct OnDailyOffersForceRefreshEvent final : core::GlobalEvent<> {};

}  // namespace offers
