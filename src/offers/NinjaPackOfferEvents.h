#pragma once
#include "src/core/events/GlobalEvent.h"

namespace offers {

// A ninja pack was bought and its grant shown.
struct OnNinjaPackOfferBuyEvent final : core::GlobalEvent<> {};
struct OnNinjaCopiesPackOfferBuyEvent final : core::GlobalEvent<> {};
// A ninja pack's button in the offer bar: its panel opens in the offer frame.
struct OnNinjaOfferButtonClickEvent final : core::GlobalEvent<> {};
struct OnNinjaCopiesOfferButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace offers
