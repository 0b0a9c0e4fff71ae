#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace shop {

// The price tier of an offer sold in the store.
enum class SpecialOfferType : std::int32_t {
  special_offer_1 = 0,
  special_offer_2,
  special_offer_3,
  special_offer_4,
  special_offer_5,
  special_offer_6,
  special_offer_7,
  special_offer_8,
  special_offer_9,
  special_offer_10,
};

// The tier's price as the store shows it ("4.99"); empty for a value that is no tier.
std::string GetPrice(SpecialOfferType tier);
// A price that is no tier (an offer's crossed-out old price) as the store would show it: "4.99$".
std::string PriceText(float price);
// The tier the store sells at price (2.99 gives special_offer_3); none when no tier has it.
std::optional<SpecialOfferType> TierOf(float price);
// "special_offer_1" .. "special_offer_10"; empty for a value that is no tier.
std::string TierName(SpecialOfferType tier);

}  // namespace shop
