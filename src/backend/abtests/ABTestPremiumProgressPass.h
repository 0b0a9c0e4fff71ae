#pragma once
#include "src/backend/abtests/ABTestManualOrRemote.h"

namespace backend {

// Whether the progress pass shows its premium form to this account.
class ABTestPremiumProgressPass final : public ABTestManualOrRemote {
 public:
  ABTestPremiumProgressPass();
  // A stored premium variant holds even while the test is off.
  void SetTestParams(const engine::Json& doc);
  bool IsPremium() const;
};

}  // namespace backend
