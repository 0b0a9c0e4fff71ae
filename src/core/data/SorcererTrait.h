#pragma once
#include "src/core/data/HeroTrait.h"

namespace core {

class SorcererTrait final : public HeroTrait {
 public:
  int maxLevel = 4;
  float levelDmgCoef = 0.1f;
};

}  // namespace core
