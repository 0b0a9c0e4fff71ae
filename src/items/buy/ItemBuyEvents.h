#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/items/buy/OfferItemsPack.h"

namespace items {

// A jinn pack (not an advert reward) was tapped: the buy panel shows it.
struct OnBuyItemClickEvent final : core::GlobalEvent<OfferItemsPack> {};
// A jinn pack was bought: the jinn's window marks it.
struct OnIfritOfferBuyEvent final : core::GlobalEvent<OfferItemsPack> {};

}  // namespace items
