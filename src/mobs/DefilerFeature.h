#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Routine.h"

#include "src/mobs/MobFeature.h"

namespace engine {
class MethodTable;
}

namespace mobs {

// The elite feature that leaves defiling zones.
class DefilerFeature final : public MobFeature {
 public:
  static constexpr float kBombDelay = 0.1f;

  static void BindMethods(engine::MethodTable& t);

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

  MobFeature* UpdateState(MobFeature* activeFeature) override;
  // Every client: bombs lobbed to the packed points, kBombDelay apart, each leaving a zone.
  void SpawnDefilerZone(std::int32_t damage, const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& z);

 private:
  engine::Routine Lobbing(std::int32_t damage, std::vector<engine::Vector3> points);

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
