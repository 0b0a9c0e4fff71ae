#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace core {
struct MobKnockbackData;
}
namespace engine {
class MethodTable;
}
namespace player {
class Health;
class PlayerPerks;
}  // namespace player

namespace skills {

// The flight of a mob thrown back by a hero's projectile hit. Every client flies it from the same
// hit along the same path, timed by network time; the shooter's client stops taking the mob's sent
// position for the flight, and the master turns it back on for all when it lands.
class KnockBack final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Template value; without it the mob never flies.
  void SetKnockbackData(const core::MobKnockbackData* data) { knockbackData_ = data; }

  void Awake() override;
  void OnDestroy() override;
  void OnDespawned();

  // From the projectile hit on every client: the target's position the hit carried, the hit's
  // force, whether this client owns the projectile's owner, and this client's network time.
  void StartKnockBack(engine::Vector3 targetPos, engine::Vector3 force, bool isMine, double time);
  // A lunge pauses knock-backs.
  void StopKnockBack() { useKnockBack_ = false; }
  void ResumeKnockBack() { useKnockBack_ = true; }
  void EnableSynchronization();

  bool isFlying() const { return flying_; }
  double endTime() const { return endTime_; }

 private:
  engine::Routine Flight(bool isMine);
  bool Obstacle(engine::Vector3 offset) const;
  void StopFlight();
  void SetSynchronization(bool on);
  void OnDie();

  const core::MobKnockbackData* knockbackData_ = nullptr;
  engine::Ref<player::Health> mobHealth_;
  engine::Ref<player::PlayerPerks> playerPerks_;
  float capsuleRadius_ = 0;
  bool useKnockBack_ = true;
  double endCdTime_ = 0;
  float flightTime_ = 0;
  double startTime_ = 0;
  double endTime_ = 0;
  float ySpeed_ = 0;
  engine::Vector3 startPosition_{0};
  engine::Vector3 direction_{0};
  engine::Coroutine flight_;
  bool flying_ = false;
  std::uint32_t obsticalMask_ = 0;
  std::uint64_t dieSubscription_ = 0;
};

}  // namespace skills
