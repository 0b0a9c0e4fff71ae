#include "src/mobs/TeleportFeature.h"

namespace mobs {

void TeleportFeature::SetFeatureParams(const std::string& prefab, float cd, float distance) {
  prefab_ = prefab;
  cd_ = cd;
  distance_ = distance;
  currentCd_ = cd;
}

}  // namespace mobs
