#pragma once
#include <cstdint>

#include "src/effects/buffs/BuffBase.h"

namespace effects {

// Fear on a hero, given on its owning client: the hero loses control and runs away from the
// buff's owner along the navigation mesh until the buff ends or the hero dies.
class FearPlayerBuff final : public BuffBase {
 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<FearPlayerBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  static engine::Routine RunAway(std::shared_ptr<FearPlayerBuff> self);
  void GiveControlBack();

  engine::Coroutine runAway_;
  std::uint64_t heroDeathListener_ = 0;
};

}  // namespace effects
