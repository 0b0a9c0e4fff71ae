#include "src/mobs/PlagueFeature.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace mobs {

void PlagueFeature::SetFeatureParams(const std::string& prefab, float duration, float range, int damage,
    float damageDelay) {
  prefab_ = prefab;
  duration_ = duration;
  range_ = range;
  damage_ = damage * (CurrentWorldNumber() + 1);
  damageDelay_ = damageDelay;
  currentRange_ = range;
}

void PlagueFeature::Run() {
  MobFeature::Run();
  startPosition_ = gameObject().transform().position();
}

}  // namespace mobs
