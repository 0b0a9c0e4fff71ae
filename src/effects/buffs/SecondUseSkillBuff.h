#pragma once
#include <cstdint>

#include "src/effects/buffs/BuffBase.h"

namespace effects {

// A skill's second use: given by the skill (passed as data) when its shot hits, it makes the slot
// ready again at once; its end starts the slot's cooldown. The skill's second cast force-stops it,
// marking the skill as used again.
class SecondUseSkillBuff final : public BuffBase {
 public:
  std::int32_t spellSlot = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Opt("spellSlot", &SecondUseSkillBuff::spellSlot)};
  }
  void ForceStop() override;

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<SecondUseSkillBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;
};

}  // namespace effects
