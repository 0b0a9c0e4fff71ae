#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "src/mobs/MobFeature.h"

namespace engine {
class MethodTable;
}

namespace mobs {

// The elite feature that throws bombs: count of them around its target, castDelay apart, the mob
// standing still meanwhile.
class BomberFeature final : public MobFeature {
 public:
  static void BindMethods(engine::MethodTable& t);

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

  MobFeature* UpdateState(MobFeature* activeFeature) override;
  void Stop() override;
  // Every client: one bomb lobbed from the mob to the packed point.
  void SpawnBombs(std::int32_t x, std::int32_t z, std::int32_t damage);

 private:
  engine::Routine Casting(std::vector<engine::Vector3> points, int damage);

  std::string prefab_;
  float cd_ = 0;
  int damage_ = 0;
  int count_ = 0;
  float distance_ = 0;
  float castDelay_ = 0;
  float radius_ = 0;
  float currentCd_ = 0;
  engine::Coroutine casting_;
};

}  // namespace mobs
