#pragma once
#include <string>

#include "src/mobs/MobFeature.h"

namespace mobs {

// The elite feature that throws bombs.
class BomberFeature final : public MobFeature {
 public:
  // Stores the values; damage is multiplied by (current world + 1).
  void SetFeatureParams(const std::string& prefab, float cd, int damage, int count, float distance,
      float castDelay, float radius);

  const std::string& prefab() const { return prefab_; }
  float cd() const { return cd_; }
  int damage() const { return damage_; }
  int count() const { return count_; }
  float distance() const { return distance_; }
  float castDelay() const { return castDelay_; }
  float radius() const { return radius_; }
  float currentCd() const { return currentCd_; }

 private:
  std::string prefab_;
  float cd_ = 0;
  int damage_ = 0;
  int count_ = 0;
  float distance_ = 0;
  float castDelay_ = 0;
  float radius_ = 0;
  float currentCd_ = 0;
};

}  // namespace mobs
