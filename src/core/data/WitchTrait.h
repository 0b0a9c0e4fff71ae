#pragma once
#include "src/core/data/HeroTrait.h"

namespace effects {
class ShadowsBuff;
}

namespace core {

class WitchTrait final : public HeroTrait {
 public:
  float startChance = 0.25f;
  float chancePerLevel = 0.03f;
  float shadowLifeTime = 60.0f;  // seconds
  const effects::ShadowsBuff* buff = nullptr;
};

}  // namespace core
