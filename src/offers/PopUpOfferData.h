#pragma once
#include <cstdint>

#include "src/offers/PopUpOfferType.h"

namespace offers {

// One active entry of the offers configuration.
struct PopUpOfferData {
  PopUpOfferType offerType = PopUpOfferType::none;
  // The menu place at which the offer is queued.
  std::int32_t showPlace = 0;
  // Queue order, smaller first.
  std::int32_t priority = 0;
  std::int32_t gameLaunchNumber = 0;
  // Whole days since the first launch.
  std::int32_t gameDayNumber = 0;
  // Hours the offer lives once made.
  std::int32_t duration = 0;
  // The offer that must have been bought first; none when absent.
  PopUpOfferType blockOffer = PopUpOfferType::none;
  std::int32_t blockOfferDelay = 0;
};

}  // namespace offers
