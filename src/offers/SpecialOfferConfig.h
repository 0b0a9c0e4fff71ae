#pragma once
#include <string>
#include <vector>

#include "src/offers/SpecialOfferReward.h"
#include "src/shop/SpecialOfferType.h"

namespace offers {

struct SpecialOfferConfig {
  std::string offerName;
  shop::SpecialOfferType price = shop::SpecialOfferType::special_offer_1;
  std::vector<SpecialOfferReward> rewards;
};

}  // namespace offers
