#pragma once
#include <string>

#include "src/mobs/MobFeature.h"

namespace mobs {

// The elite feature that shoots back when hit.
class ProjectilesOnHitFeature final : public MobFeature {
 public:
  // Stores the values; damage is multiplied by (current world + 1).
  void SetFeatureParams(const std::string& prefab, float cd, int count, int damage);
  // Binds to the mob and notes the cast time.
  void Run() override;

  const std::string& prefab() const { return prefab_; }
  float cd() const { return cd_; }
  int count() const { return count_; }
  int damage() const { return damage_; }
  float currentCd() const { return currentCd_; }
  float lastCastTime() const { return lastCastTime_; }

 private:
  std::string prefab_;
  float cd_ = 0;
  int count_ = 0;
  int damage_ = 0;
  float currentCd_ = 0;
  float lastCastTime_ = 0;
};

}  // namespace mobs
