#pragma once
#include "src/backend/abtests/ABTestOfferBg.h"

namespace backend {

// Which background the hero upgrade offer window shows.
class ABTestHeroUpgradeOfferBg final : public ABTestOfferBg {
 public:
  ABTestHeroUpgradeOfferBg();
  static int GetBgNumber();
};

}  // namespace backend
