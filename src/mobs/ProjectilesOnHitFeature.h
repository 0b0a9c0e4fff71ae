#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "src/mobs/MobFeature.h"

namespace player {
class MobHealth;
}

namespace mobs {

// The elite feature that shoots back when hit.
class ProjectilesOnHitFeature final : public MobFeature {
 public:
  // Stores the values; damage is multiplied by (current world + 1).
  void SetFeatureParams(const std::string& prefab, float cd, int count, int damage);
  // Binds to the mob, listens to its hits and notes the cast time.
  void Run() override;
  void Stop() override;
  void OnDestroy() override { Stop(); }

  const std::string& prefab() const { return prefab_; }
  float cd() const { return cd_; }
  int count() const { return count_; }
  int damage() const { return damage_; }
  float currentCd() const { return currentCd_; }
  float lastCastTime() const { return lastCastTime_; }

 private:
  // Master: the first target a main projectile strikes makes the mob shoot back, once per cd.
  void OnDamaged(const std::any* data);

  std::string prefab_;
  float cd_ = 0;
  int count_ = 0;
  int damage_ = 0;
  float currentCd_ = 0;
  float lastCastTime_ = 0;
  engine::Ref<player::MobHealth> health_;
  std::uint64_t damageListener_ = 0;
};

}  // namespace mobs
