#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/skills/core/Skill.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class CastMultiProjectileSkillDescription;
class SkillAmplifier;

// A fan of network-created projectiles, changed by the hero's projectile amplifiers. The caster's
// client works the shot out and sends one "CastMultiProjectile"; every client arms the same objects.
class CastMultiProjectileSkill final : public Skill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void OnAwake() override;
  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  void CastMultiProjectile(const std::vector<std::int32_t>& viewIds, engine::Vector3 startPosition, double time,
                           std::int32_t damage, bool critical, std::int32_t slot, std::int32_t targetViewId,
                           float speedOffset, float lifetime);

  std::int32_t castCounter() const { return castCounter_; }
  bool isCrit() const { return isCrit_; }

 private:
  // Rolls a critical hit; on success the damage grows by the hero's multiplier.
  std::int32_t RollCritical(std::int32_t damage);

  const CastMultiProjectileSkillDescription* myDescription_ = nullptr;
  engine::Ref<realtime::NetworkView> heroView_;
  engine::Ref<SkillAmplifier> skillAmplifier_;
  // Where the trippleProjectile amplifier's three-cast cycle stands.
  std::int32_t castCounter_ = 0;
  bool isCrit_ = false;
  // The multiplier of a hero without the mongoose perk.
  float critCoef_ = 2;
};

}  // namespace skills
