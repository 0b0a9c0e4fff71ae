#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Raises one improvement of the target's orbiting balls by a level: improvement is an
// OrbitObjectImprovement by number (size 0, damage 1, radius 2). The orbitals read coef as the
// strength of one level.
class ImproveOrbEffect final : public GameEffect {
 public:
  std::int32_t improvement = 0;
  float coef = 0;
  std::string sprite;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  std::string_view GetSprite() const override { return sprite; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("improvement", &ImproveOrbEffect::improvement),
        engine::Req("coef", &ImproveOrbEffect::coef),
        engine::Opt("sprite", &ImproveOrbEffect::sprite),
    };
  }
};

}  // namespace effects
