#pragma once
#include <string>

#include "src/mobs/MobFeature.h"

namespace mobs {

// The elite feature that raises a shield.
class ShieldFeature final : public MobFeature {
 public:
  // Stores the values.
  void SetFeatureParams(const std::string& prefab, float duration, float cd);

  const std::string& prefab() const { return prefab_; }
  float duration() const { return duration_; }
  float cd() const { return cd_; }
  float currentCd() const { return currentCd_; }

 private:
  std::string prefab_;
  float duration_ = 0;
  float cd_ = 0;
  float currentCd_ = 0;
};

}  // namespace mobs
