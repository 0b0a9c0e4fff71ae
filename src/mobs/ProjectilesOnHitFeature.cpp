#include "src/mobs/ProjectilesOnHitFeature.h"

#include "engine/Time.h"

namespace mobs {

void ProjectilesOnHitFeature::SetFeatureParams(const std::string& prefab, float cd, int count, int damage) {
  prefab_ = prefab;
  cd_ = cd;
  count_ = count;
  damage_ = damage * (CurrentWorldNumber() + 1);
  currentCd_ = cd;
}

void ProjectilesOnHitFeature::Run() {
  MobFeature::Run();
  lastCastTime_ = engine::Time::time();
}

}  // namespace mobs
