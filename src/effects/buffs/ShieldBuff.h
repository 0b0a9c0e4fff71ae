#pragma once
#include "src/effects/buffs/BuffBase.h"

namespace player {
class Shield;
}

namespace effects {

// A shield of a share of the maximum health that loses a share of its start every tick until it
// is empty, whether the buff has ended or not. A shield decays once: the last shield buff given
// to it sets its decay.
class ShieldBuff final : public BuffBase {
 public:
  float shieldValuePercent = 0.15f;
  float reduceShieldPercent = 0.1f;
  float reduceTickTime = 1;  // seconds

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("shieldValuePercent", &ShieldBuff::shieldValuePercent),
        engine::Opt("reduceShieldPercent", &ShieldBuff::reduceShieldPercent),
        engine::Opt("reduceTickTime", &ShieldBuff::reduceTickTime),
    };
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<ShieldBuff>(*this); }
  void OnStart() override;

 private:
  static engine::Routine Decay(engine::Ref<player::Shield> shield, float tickTime, int step);
};

}  // namespace effects
