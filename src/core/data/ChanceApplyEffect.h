#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Applies gameEffect (another effect of the file) when the hit's shared roll is at most chance, so
// every client decides alike; without a hit record the roll is 0. With applyFx, the effect, its
// sound and then the effect come a quarter second apart.
class ChanceApplyEffect final : public GameEffect {
 public:
  float chance = 0;  // 0..1
  std::string gameEffect;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  void LinkEffects(const engine::DataReader& entry, const GameEffects& effects) override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("chance", &ChanceApplyEffect::chance),
        engine::Req("gameEffect", &ChanceApplyEffect::gameEffect),
    };
  }

 private:
  const GameEffect* linked_ = nullptr;
};

}  // namespace effects
