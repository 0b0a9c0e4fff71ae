#pragma once
#include "src/backend/abtests/ABTestRemoteSwitch.h"

namespace backend {

// Play energy against free tokens: the variant turns free tokens on and energy off. Without the
// entry energy stays on and free tokens off.
class ABTestFreeTokens final : public ABTestRemoteSwitch {
 public:
  ABTestFreeTokens();
  static bool IsTestActive();

 protected:
  void SetTestActive(bool active) override;
  bool IsTestActiveNow() const override { return IsTestActive(); }
  void ApplyVariant(bool variant) override;
  bool AppliesWithoutEntry() const override { return true; }
};

}  // namespace backend
