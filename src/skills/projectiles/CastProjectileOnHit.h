#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/data/CastProjectileData.h"

namespace mobs {
class MobController;
}
namespace player {
class MobHealth;
}

namespace skills {

// On a mob: a hero's main shot striking it as its first target makes the master fire a ring of
// projectilesCount shots in random directions, at most once per cd seconds (also counted from the
// mob's start).
class CastProjectileOnHit final : public engine::Component {
 public:
  void Set(int damage, int projectilesCount, float cd, std::string soundName) {
    damage_ = damage;
    projectilesCount_ = projectilesCount;
    cd_ = cd;
    soundName_ = std::move(soundName);
  }
  int projectilesCount() const { return projectilesCount_; }
  float cd() const { return cd_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnHit(const std::any* data);

  int damage_ = 300;
  int projectilesCount_ = 3;
  float cd_ = 1;
  std::string soundName_;
  float lastTimeCast_ = 0;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<mobs::MobController> mobController_;
  std::uint64_t hitListener_ = 0;
  std::vector<core::CastProjectileData> ring_;
};

}  // namespace skills
