/*
 * Turns an offer's configuration key into its enum value through the key's position in a table.
 */
#include "src/offers/PopUpOfferType.h"

#include <array>

namespace offers {

std::optional<PopUpOfferType> ParsePopUpOfferType(std::string_view name) {
  // Must keep the enumerators' order, since the index itself is cast: pigBank at index 6 becomes
  // value 6.
  static constexpr std::array<std::string_view, 14> kNames = {
      "none",        "ninjaPack",         "ninjaCopiesPack",    "chapterPack",     "heroUnlock",
      "heroUpgrade", "pigBank",           "firstPurchaseBonus", "goldOffer",       "dailyChests",
      "chestEvent",  "progressPackOffer", "threeInOneOffer",    "progressiveOffer"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<PopUpOfferType>(i);
  }
  return std::nullopt;
}

}  // namespace offers
