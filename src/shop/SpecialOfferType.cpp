/*
 * Maps store tiers to price texts and back through one table indexed by the tier's enum value, so
 * the table and the enum must keep the same order and length.
 */
#include "src/shop/SpecialOfferType.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace shop {
namespace {
constexpr std::array<const char*, 10> kPrices{"0.99", "1.99",  "2.99",  "4.99",  "7.99",
                                              "9.99", "14.99", "19.99", "39.99", "99.99"};
bool IsTier(SpecialOfferType tier) {
  const int index = static_cast<int>(tier);
  return index >= 0 && index < static_cast<int>(kPrices.size());
}
}  // namespace

std::string GetPrice(SpecialOfferType tier) { return IsTier(tier) ? kPrices[static_cast<int>(tier)] : ""; }

std::string PriceText(float price) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f$", price);
  return text;
}

// Compares text rounded to two decimals because a float cannot hold 2.99 exactly: it still prints
// as "2.99", matches index 2 and gives special_offer_3.
std::optional<SpecialOfferType> TierOf(float price) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", price);
  for (std::size_t i = 0; i < kPrices.size(); ++i) {
    if (std::string_view(text) == kPrices[i]) return static_cast<SpecialOfferType>(i);
  }
  return std::nullopt;
}

std::string TierName(SpecialOfferType tier) {
  return IsTier(tier) ? "special_offer_" + std::to_string(static_cast<int>(tier) + 1) : "";
}

}  // namespace shop
