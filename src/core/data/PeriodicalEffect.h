#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Applies applyingEffect (another effect of the file) at once and every periodTime seconds while
// duration lasts, without data. Each application ticks on its own target.
class PeriodicalEffect final : public GameEffect {
 public:
  std::string applyingEffect;
  float duration = 0;    // seconds
  float periodTime = 1;  // seconds

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  void LinkEffects(const engine::DataReader& entry, const GameEffects& effects) override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("applyingEffect", &PeriodicalEffect::applyingEffect),
        engine::Req("duration", &PeriodicalEffect::duration),
        engine::Opt("periodTime", &PeriodicalEffect::periodTime),
    };
  }

 private:
  const GameEffect* linked_ = nullptr;
};

}  // namespace effects
