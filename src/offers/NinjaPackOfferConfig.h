#pragma once
#include "src/shop/SpecialOfferType.h"

namespace offers {

// A ninja pack, or a ninja copies pack: gold, crystals and copies (hero points) of its hero.
struct NinjaPackOfferConfig {
  int gold = 0;
  int crystals = 0;
  int heroCopiesCount = 0;
  shop::SpecialOfferType price = shop::SpecialOfferType::special_offer_1;
  float heroOfferOldPrice = 0;  // crossed out beside the price
};

}  // namespace offers
