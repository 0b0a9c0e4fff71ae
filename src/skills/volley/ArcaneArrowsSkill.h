#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class ArcaneArrowsSkillDescription;
class CastProjectileSkillDescription;

// A salvo of arrows fired up from the hand one after another, each homing on a random mob of the
// room. The hero casts nothing else while it lasts.
class ArcaneArrowsSkill final : public HeroSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;
  // A salvo cut short gives the hero its skills back.
  void OnDestroy() override;

  void LaunchProjectile(std::int32_t viewId, double time, engine::Vector3 startPosition, std::int32_t damage,
                        std::int32_t targetViewId);

  bool isSalvoRunning() const { return salvoRunning_; }

 private:
  engine::Routine Salvo();
  void LaunchArrow();
  // Blocks or frees the hero's skills and sets "CastSpell" alike.
  void SetCasting(bool casting);

  const ArcaneArrowsSkillDescription* myDescription_ = nullptr;
  const CastProjectileSkillDescription* projectileDescription_ = nullptr;
  bool salvoRunning_ = false;
};

}  // namespace skills
