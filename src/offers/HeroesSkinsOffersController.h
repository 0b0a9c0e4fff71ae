#pragma once
#include "engine/DateTime.h"

namespace offers {

// The shop's daily skin offers, as far as their windows read them: a set of offers lasts one day
// from when it was drawn.
class HeroesSkinsOffersController {
 public:
  static constexpr const char* kStartTimeKey = "heroesSkinsOffersStartTime";

  // When the current set was drawn (UTC): the store's Unix seconds under kStartTimeKey, the epoch
  // when the key is missing.
  static engine::DateTime GetOffersStartTime();
};

}  // namespace offers
