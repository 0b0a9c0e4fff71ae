#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace offers {

// The kinds of offer; the names are the keys of the offers configuration and of the offer bar.
enum class PopUpOfferType : std::int32_t {
  none = 0,
  ninjaPack,
  ninjaCopiesPack,
  chapterPack,
  heroUnlock,
  heroUpgrade,
  pigBank,
  firstPurchaseBonus,
  goldOffer,
  dailyChests,
  chestEvent,
  progressPackOffer,
  threeInOneOffer,
  progressiveOffer,
};

// The kind of the name, matched case-sensitively; nothing for an unknown name.
std::optional<PopUpOfferType> ParsePopUpOfferType(std::string_view name);

}  // namespace offers
