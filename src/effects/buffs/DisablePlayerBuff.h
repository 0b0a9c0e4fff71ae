#pragma once
#include "src/effects/buffs/BuffBase.h"

namespace effects {

// Marks a hero a boss has disabled; its presence is the information.
class DisablePlayerBuff final : public BuffBase {
 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<DisablePlayerBuff>(*this); }
};

}  // namespace effects
