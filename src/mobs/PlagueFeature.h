#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "src/mobs/MobFeature.h"

namespace engine {
class MethodTable;
}

namespace mobs {

// The elite feature that leaves a plague zone every range units the mob walks in combat.
class PlagueFeature final : public MobFeature {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Stores the values; damage is multiplied by (current world + 1).
  void SetFeatureParams(const std::string& prefab, float duration, float range, int damage, float damageDelay);
  // Binds to the mob and remembers where it stands.
  void Run() override;

  const std::string& prefab() const { return prefab_; }
  float duration() const { return duration_; }
  float range() const { return range_; }
  int damage() const { return damage_; }
  float damageDelay() const { return damageDelay_; }
  float currentRange() const { return currentRange_; }
  engine::Vector3 startPosition() const { return startPosition_; }

  MobFeature* UpdateState(MobFeature* activeFeature) override;
  // Every client: a zone where the mob stands.
  void SpawnPlagueZone(std::int32_t damage);

 private:
  std::string prefab_;
  float duration_ = 0;
  float range_ = 0;
  int damage_ = 0;
  float damageDelay_ = 0;
  float currentRange_ = 0;
  engine::Vector3 startPosition_{0};
};

}  // namespace mobs
