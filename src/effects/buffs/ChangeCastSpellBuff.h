#pragma once
#include <cstdint>

#include "src/effects/buffs/BuffBase.h"

namespace effects {

// Changes how the target casts one slot: on start the slot's cooldown may be cleared; while it runs
// a cast of the slot may be free of mana, and ends it. The hero shows its time-shift visual meanwhile.
class ChangeCastSpellBuff final : public BuffBase {
 public:
  bool isFreeCast = false;
  bool isResetCd = false;
  std::int32_t spellSlot = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("isFreeCast", &ChangeCastSpellBuff::isFreeCast),
        engine::Opt("isResetCd", &ChangeCastSpellBuff::isResetCd),
        engine::Opt("spellSlot", &ChangeCastSpellBuff::spellSlot),
    };
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<ChangeCastSpellBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;
};

}  // namespace effects
