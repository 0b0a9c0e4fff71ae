#pragma once
#include <string>

#include "src/mobs/MobFeature.h"

namespace mobs {

// The elite feature that leaves defiling zones.
class DefilerFeature final : public MobFeature {
 public:
  // Stores the values; damage is increased by (current world + 1).
  void SetFeatureParams(const std::string& prefab, const std::string& bomb, float duration, float cd, int damage,
      int count, float damageDelay);

  const std::string& prefab() const { return prefab_; }
  const std::string& bomb() const { return bomb_; }
  float duration() const { return duration_; }
  float cd() const { return cd_; }
  int damage() const { return damage_; }
  int count() const { return count_; }
  float damageDelay() const { return damageDelay_; }
  float currentCd() const { return currentCd_; }

 private:
  std::string prefab_;
  std::string bomb_;
  float duration_ = 0;
  float cd_ = 0;
  int damage_ = 0;
  int count_ = 0;
  float damageDelay_ = 0;
  float currentCd_ = 0;
};

}  // namespace mobs
