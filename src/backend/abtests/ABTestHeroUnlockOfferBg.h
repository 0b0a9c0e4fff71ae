#pragma once
#include "src/backend/abtests/ABTestOfferBg.h"

namespace backend {

// Which background the hero unlock offer window shows.
class ABTestHeroUnlockOfferBg final : public ABTestOfferBg {
 public:
  ABTestHeroUnlockOfferBg();
  static int GetBgNumber();
};

}  // namespace backend
