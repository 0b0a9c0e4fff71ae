#include "src/mobs/ShieldFeature.h"

namespace mobs {

void ShieldFeature::SetFeatureParams(const std::string& prefab, float duration, float cd) {
  prefab_ = prefab;
  duration_ = duration;
  cd_ = cd;
  currentCd_ = cd;
}

}  // namespace mobs
