#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/mobs/MobFeature.h"

namespace engine {
class MethodTable;
}

namespace mobs {

// The elite feature that sets time bombs around it.
class FreezeFeature final : public MobFeature {
 public:

  static void BindMethods(engine::MethodTable& t);

  // Stores the values; damage is multiplied by (current world + 1).
  void SetFeatureParams(const std::string& prefab, float duration, float cd, int damage, int count);

  const std::string& prefab() const { return prefab_; }
  float duration() const { return duration_; }
  float cd() const { return cd_; }
  int damage() const { return damage_; }
  int count() const { return count_; }
  float currentCd() const { return currentCd_; }

  MobFeature* UpdateState(MobFeature* activeFeature) override;
  // Every client: a time bomb at each packed point.
  void SpawnFreezeBomb(std::int32_t damage, const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& z);

 private:
  std::string prefab_;
  float duration_ = 0;
  float cd_ = 0;
  int damage_ = 0;
  int count_ = 0;
  float currentCd_ = 0;
};

}  // namespace mobs
