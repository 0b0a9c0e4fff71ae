#pragma once
#include "src/effects/buffs/BuffBase.h"

namespace effects {

// Shows a hero's living shadow minions as its stack count.
class ShadowsBuff final : public BuffBase {
 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<ShadowsBuff>(*this); }
};

}  // namespace effects
