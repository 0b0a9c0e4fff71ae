#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Gives the target's projectiles gameEffect (another effect of the file, of the projectile hit-effect
// list, as other clients learn it by name): they apply it on every hit from then on.
class AddProjectileEffect final : public GameEffect {
 public:
  std::string gameEffect;
  std::string sprite;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  std::string_view GetSprite() const override { return sprite; }
  void LinkEffects(const engine::DataReader& entry, const GameEffects& effects) override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("gameEffect", &AddProjectileEffect::gameEffect),
        engine::Opt("sprite", &AddProjectileEffect::sprite),
    };
  }

 private:
  const GameEffect* linked_ = nullptr;
};

}  // namespace effects
