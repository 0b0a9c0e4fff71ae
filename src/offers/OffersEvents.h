#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/offers/HeroSkinOfferData.h"

namespace offers {

// A daily deal was bought, paid with gold or with crystals, at cost; the payer tested the balance.
struct DailyOfferPayment {
  bool paidWithGold = false;
  bool paidWithCrystals = false;
  int cost = 0;
};
struct OnDailyOfferBuyEvent final : core::GlobalEvent<DailyOfferPayment> {};

// A skin offer was bought: the skin offer window took its price in crystals, then granted the skin.
struct OnHeroSkinOfferBuyEvent final : core::GlobalEvent<HeroSkinOfferData> {};

// A skin offer's slot was clicked (or the menu reopens its window after a training run).
struct OnHeroSkinOfferClickEvent final : core::GlobalEvent<HeroSkinOfferData> {};
// The hero unlock offer is asked to show itself (the menu reopens it after a training run).
struct OnHeroUnlockOfferShowEvent final : core::GlobalEvent<> {};

// A chapter pack was bought (its number); then the packs left on sale changed.
struct OnSpetialOfferBuyEvent final : core::GlobalEvent<int> {};
struct OnSpetialOffersChanges final : core::GlobalEvent<> {};
// The shop's starter pack carousel holds a pack (true) or none (false) the player has not yet seen.
struct OnNewOffersFindEvent final : core::GlobalEvent<bool> {};

// The pop-up offers' queue holds nothing more to show.
struct OnPopUpOffersCheckEvent final : core::GlobalEvent<> {};

}  // namespace offers

namespace offers {

// The skin offers were topped up or drawn anew; the shop's skins panel rebuilds.
struct OnHeroSkinsOffersUpdateEvent final : core::GlobalEvent<> {};
// The developer tools' redraw of the skin offers.
struct OnRegenerateSkinsOffersClickEvent final : core::GlobalEvent<> {};
// The shop's skins panel holds slots (show) or none (hide); the skins tab follows.
struct OnHeroesSkinsShopPanelShowEvent final : core::GlobalEvent<> {};
struct OnHeroesSkinsShopPanelHideEvent final : core::GlobalEvent<> {};

}  // namespace offers
