#include "src/mobs/BomberFeature.h"

namespace mobs {

void BomberFeature::SetFeatureParams(const std::string& prefab, float cd, int damage, int count, float distance,
    float castDelay, float radius) {
  prefab_ = prefab;
  cd_ = cd;
  damage_ = damage * (CurrentWorldNumber() + 1);
  count_ = count;
  distance_ = distance;
  castDelay_ = castDelay;
  radius_ = radius;
  currentCd_ = cd;
}

}  // namespace mobs
