#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "src/perks/CastEndPerk.h"
#include "src/perks/HeroPerkConfigPirateMortalShot.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace skills {
class Projectile;
}

namespace perks {

// The Pirate's mortal shot: the deciding client rolls it after each main-skill cast and sends
// "CastMortalShot"; every client draws the pistol and fires the same homing shot half a second
// later. The deciding client locks the hero's skills for the second the pistol is out and boosts
// the hero when the shot's target is dead as it hits.
class PirateMortalShot : public CastEndPerk<HeroPerkConfigPirateMortalShot> {
 public:
  static constexpr float kDrawSeconds = 0.5f;  // before the shot, and again after it
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void OnDespawned();
  // After each main-skill cast on the deciding client: the roll, then the shot at a target.
  void OnMainSkillCastEnd() override;
  // Fires at the target now from the deciding client.
  void CastShoot(engine::GameObject& target);
  // rotation: the hero's rotation's y x 50 (unused). Taken only from the hero's deciding client.
  void CastMortalShot(std::int32_t targetViewId, std::int32_t projectileId, std::int32_t rotation);

 protected:
  // The shot's target on the deciding client, or none.
  virtual engine::GameObject* FindTarget() const;

 private:
  engine::Routine WaitAndShoot(std::int32_t targetViewId, std::int32_t projectileId);
  void SpawnProjectile(std::int32_t projectileId, std::int32_t targetViewId);
  void OnProjectileHit(skills::Projectile& projectile);
  void LockSkills(bool locked, engine::GameObject* target);

  float lastCastTime_ = 0.0f;
};

}  // namespace perks
