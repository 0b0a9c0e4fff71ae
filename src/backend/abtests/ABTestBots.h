#pragma once
#include "src/backend/abtests/ABTestRemoteSwitch.h"

namespace backend {

// Whether bot heroes join runs (BotsController.isBotsEnable); without the entry bots stay off.
class ABTestBots final : public ABTestRemoteSwitch {
 public:
  ABTestBots();
  // Room naming reads it: a shared room gets "_no_bots" while the test runs with bots off.
  static bool IsTestActive();

 protected:
  void SetTestActive(bool active) override;
  bool IsTestActiveNow() const override { return IsTestActive(); }
  void ApplyVariant(bool variant) override;
  bool AppliesWithoutEntry() const override { return false; }
};

}  // namespace backend
