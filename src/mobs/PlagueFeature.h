#pragma once
#include <string>

#include "engine/Math.h"
#include "src/mobs/MobFeature.h"

namespace mobs {

// The elite feature that spreads a plague zone.
class PlagueFeature final : public MobFeature {
 public:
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
