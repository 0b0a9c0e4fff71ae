#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/effects/pets/PetSkill.h"

namespace engine {
class Collider;
class GameObject;
class MethodTable;
class NavMeshAgent;
}  // namespace engine
namespace player {
class PlayerColisions;
}

namespace effects {

// Aims for half a second, then rushes straight ahead until a wall or its longest run, hitting each
// mob it touches once; a stun or the pet's death ends it at once.
class PetChargeSkill final : public PetSkill {
 public:
  static constexpr float kAimSeconds = 0.5f;
  static constexpr float kWallCastRadius = 1.0f;
  // The charge stops this short of the wall it found.
  static constexpr float kWallGap = 0.5f;
  static constexpr float kTrailPeriod = 0.1f;
  static constexpr float kTrailFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);
  std::string_view kindName() const override { return "PetChargeSkill"; }

  void set_castPoint(engine::GameObject* point) { castPoint_ = point; }
  void set_damageRadius(float radius) { damageRadius_ = radius; }

  void CastToTarget(engine::GameObject* target) override;
  void StopCast() override;
  bool isCharging() const { return aim_ || charge_; }
  // How far the charge would run from where the pet stands now.
  float ChargeDistance() const;

  // Receivers.
  void PrepareToCharge();
  void HitTargetRPC(std::int32_t targetViewId);
  void EndCharge();

 protected:
  void Initialise() override;
  void OnDie(player::Health* health, engine::Vector3 force) override;
  void OnControlled() override;
  void OnEndCast() override;

 private:
  engine::Routine Aim(engine::Ref<engine::GameObject> target);
  engine::Routine Charge();
  engine::Routine Trail();
  void HitTarget(engine::GameObject& target);
  void HitColliders();
  void SetMovingParts(bool on);
  engine::Vector3 CastFrom() const;
  void SetChargeFlag(bool on);

  engine::Ref<engine::GameObject> castPoint_;
  engine::Ref<engine::NavMeshAgent> agent_;
  engine::Ref<player::PlayerColisions> playerColisions_;
  std::vector<engine::Ref<engine::GameObject>> hittedTargets_;
  std::vector<engine::Collider*> overlap_;  // reused by every charge
  engine::Coroutine aim_;
  engine::Coroutine charge_;
  engine::Coroutine trail_;
  std::uint32_t obstaclesMask_ = 0;
  std::uint32_t hitMask_ = 0;
  float damageRadius_ = 1.5f;
};

}  // namespace effects
