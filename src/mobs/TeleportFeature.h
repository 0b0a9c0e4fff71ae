#pragma once
#include <string>

#include "src/mobs/MobFeature.h"

namespace mobs {

// The elite feature that teleports.
class TeleportFeature final : public MobFeature {
 public:
  // Stores the values.
  void SetFeatureParams(const std::string& prefab, float cd, float distance);

  const std::string& prefab() const { return prefab_; }
  float cd() const { return cd_; }
  float distance() const { return distance_; }
  float currentCd() const { return currentCd_; }

 private:
  std::string prefab_;
  float cd_ = 0;
  float distance_ = 0;
  float currentCd_ = 0;
};

}  // namespace mobs
