#pragma once
#include "src/core/data/SorcererTrait.h"
#include "src/core/data/WitchTrait.h"

namespace engine {
class DataReader;
}

namespace core {

// The authored hero traits (data/heroes/HeroTraits.json).
struct HeroTraits {
  SorcererTrait sorcerer;
  WitchTrait witch;

  static const HeroTraits& Get();
  static HeroTraits FromData(const engine::DataReader& reader);
};

}  // namespace core
