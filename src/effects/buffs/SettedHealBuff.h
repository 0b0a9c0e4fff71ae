#pragma once
#include <memory>

#include "src/effects/buffs/BuffBase.h"

namespace effects {

class HealEffect;

// Heals a tenth of the amount its giver passed (at least 1) every tick. Each copy heals by its own
// amount: the authored heal effect is shared, so the copy ticks with a private one.
class SettedHealBuff final : public BuffBase {
 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<SettedHealBuff>(*this); }
  void OnStart() override;

 private:
  std::shared_ptr<HealEffect> heal_;
};

}  // namespace effects
