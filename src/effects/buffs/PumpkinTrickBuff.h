#pragma once
#include <cstdint>

#include "src/effects/buffs/BuffBase.h"

namespace effects {

// Horror and the pumpkin trick for the buff's duration; the trick's source data is its damage.
class PumpkinTrickBuff final : public BuffBase {
 public:
  std::int32_t addDamage = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Opt("addDamage", &PumpkinTrickBuff::addDamage)};
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<PumpkinTrickBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;
};

}  // namespace effects
