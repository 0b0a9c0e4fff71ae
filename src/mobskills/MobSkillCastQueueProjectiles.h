#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Routine.h"
#include "src/mobskills/MobProjectileSkill.h"

namespace engine {
class GameObject;
class MethodTable;
}

namespace mobskills {

// A queue of count single projectiles castDelay apart from the caster, which either turns to its
// target meanwhile or turns each shot by a seeded draw; ends early once the caster is stunned or dead.
class MobSkillCastQueueProjectiles final : public MobProjectileSkill {
 public:
  // How fast the caster turns to its target, per second of frame time.
  static constexpr float kTurnRate = 9;
  // Lifetime a boss's projectile gains in expeditions and trials.
  static constexpr float kLifetimeStep = 5;

  static void BindMethods(engine::MethodTable& t);

  // Master only; onCastEnd comes castDelay after the last shot, or at once without a target.
  void CastQueueOfProjectilesAfterTarger(std::function<void()> onCastEnd, int damage, engine::GameObject* target);
  void CastQueueOfProjectiles(std::function<void()> onCastEnd, int damage);
  // Receivers; the target's view id travels as a short.
  void CastQueueOfProjectilesAfterTargetRPC(std::int32_t damage, std::int32_t startID, std::int32_t targetID);
  void CastQueueOfProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t randomRotationSeed);

 private:
  int CastDamage(int damage) const;
  bool LongerEachShot() const;
  bool CanFire() const;
  engine::Routine Turning(std::int32_t targetID);
  // Without a seed every shot leaves along the caster's facing.
  engine::Routine Firing(int damage, std::int32_t startID, std::optional<std::uint32_t> seed);
  void Finish();

  std::function<void()> onCastEnd_;
  engine::Coroutine cast_;
  engine::Coroutine rotate_;
};

}  // namespace mobskills
