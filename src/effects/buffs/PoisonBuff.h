#pragma once
#include "src/effects/buffs/ChangeBaseParamsBuff.h"

namespace player {
class PlayerPerks;
}

namespace effects {

// A stat change that, from its second stack on, may kill an ordinary mob outright when its owner
// has the improved poison perk (the owner's client rolls and tells every client).
class PoisonBuff final : public ChangeBaseParamsBuff {
 public:
  void IncreaseStack() override;
  std::int32_t stacks() const { return stacks_; }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<PoisonBuff>(*this); }
  void OnStart() override;

 private:
  std::int32_t stacks_ = 0;
  engine::Ref<player::PlayerPerks> ownerPerks_;
  bool ownerPerksCached_ = false;
};

}  // namespace effects
