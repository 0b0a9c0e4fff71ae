#pragma once
#include <string>

#include "src/mobs/MobFeature.h"

namespace mobs {

// The elite feature that freezes heroes around it.
class FreezeFeature final : public MobFeature {
 public:
  // Stores the values; damage is multiplied by (current world + 1).
  void SetFeatureParams(const std::string& prefab, float duration, float cd, int damage, int count);

  const std::string& prefab() const { return prefab_; }
  float duration() const { return duration_; }
  float cd() const { return cd_; }
  int damage() const { return damage_; }
  int count() const { return count_; }
  float currentCd() const { return currentCd_; }

 private:
  std::string prefab_;
  float duration_ = 0;
  float cd_ = 0;
  int damage_ = 0;
  int count_ = 0;
  float currentCd_ = 0;
};

}  // namespace mobs
