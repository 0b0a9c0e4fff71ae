#include "src/mobs/DefilerFeature.h"

namespace mobs {

void DefilerFeature::SetFeatureParams(const std::string& prefab, const std::string& bomb, float duration, float cd,
    int damage, int count, float damageDelay) {
  prefab_ = prefab;
  bomb_ = bomb;
  duration_ = duration;
  cd_ = cd;
  damage_ = damage + (CurrentWorldNumber() + 1);
  count_ = count;
  damageDelay_ = damageDelay;
  currentCd_ = cd;
}

}  // namespace mobs
