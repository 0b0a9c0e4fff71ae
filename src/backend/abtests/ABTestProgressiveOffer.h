#pragma once
#include "src/backend/abtests/ABTestManualOrRemote.h"

namespace backend {

// Whether the progressive offer is shown to this account.
class ABTestProgressiveOffer final : public ABTestManualOrRemote {
 public:
  ABTestProgressiveOffer();
  bool IsOfferActive() const;
};

}  // namespace backend
