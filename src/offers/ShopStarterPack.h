#pragma once

namespace offers {

// The chapter (starter) packs' bought state, one pack per world: pack n is for sale from the
// unlock of world n until "StarterPack" n is 1, a key never cleared. Only the packs the data
// authors count; worlds beyond them have no pack.
class ShopStarterPack {
 public:
  static bool IsPackGetted(int packNumber);
  static void SetPackAsBought(int packNumber);
  // Some pack up to the current world is not bought.
  static bool HasOffers();
  // The highest unbought pack up to the current world, or -1.
  static int GetPrevOfferNumber();
};

}  // namespace offers
