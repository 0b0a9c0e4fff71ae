#pragma once
#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/skills/core/HeroSkill.h"

namespace effects {
class BuffBase;
}
namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class CastProjectileSkillDescription;
class Projectile;
class TransformToProjectileSkillDescription;

// The hero becomes its own shot: hidden, it rides a network-created through projectile from its
// chest and lands on the floor below where the flight ends. The flight's first enemy hit grants a
// second use at once; the second flight grants nothing until the support slot's cooldown is over.
class TransformToProjectileSkill final : public HeroSkill {
 public:
  static constexpr float kFloorRay = 10.0f;
  static constexpr int kFloorLayer = 28;

  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  // Every client: the hero of that view hides or shows its model and collisions.
  void HideCurPlayerRPC(std::int32_t heroViewId);
  void ShowCurPlayerRPC(std::int32_t heroViewId);
  // Every client arms the projectile of that view; a view that no longer resolves is skipped.
  void InitProjectile(std::int32_t projectileViewId, double time, engine::Vector3 startPosition, std::int32_t damage);

 private:
  static void ShowHero(std::int32_t heroViewId, bool shown);
  void OnHitEnemy();
  void OnProjectileDestroy(Projectile& projectile);
  void Freeze(bool frozen);
  // Clears isUsingAgain once the support slot is off cooldown (an empty slot counts as off).
  engine::Routine WatchCooldown();

  const TransformToProjectileSkillDescription* myDescription_ = nullptr;
  const CastProjectileSkillDescription* projectileDescription_ = nullptr;
  engine::Ref<Projectile> riding_;
  std::uint64_t moveListener_ = 0;
  std::uint64_t destroyListener_ = 0;
  engine::Coroutine watch_;
  std::shared_ptr<effects::BuffBase> secondUseSkillBuff_;
};

}  // namespace skills
