#include "src/mobs/FreezeFeature.h"

namespace mobs {

void FreezeFeature::SetFeatureParams(const std::string& prefab, float duration, float cd, int damage, int count) {
  prefab_ = prefab;
  duration_ = duration;
  cd_ = cd;
  damage_ = damage * (CurrentWorldNumber() + 1);
  count_ = count;
  currentCd_ = cd;
}

}  // namespace mobs
