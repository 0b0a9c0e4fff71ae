#pragma once
#include <vector>

#include "engine/Color.h"

namespace engine {
class DataReader;
}
namespace effects {
class GameEffect;
}

namespace core {

// The scroll pools (data/traders/Scrolls.json). The run's generated scroll list holds
// MaxScrollsLvl1Count level-1 scrolls, then MaxScrollsLvl2Count level-2 scrolls.
struct Scrolls {
  std::vector<const effects::GameEffect*> scrollsEffects;
  int MaxScrollsLvl1Count = 2;
  std::vector<const effects::GameEffect*> scrollsLvl2Effects;
  int MaxScrollsLvl2Count = 2;
  std::vector<engine::Color> scrollsColors;

  static const Scrolls& Get();
  static Scrolls FromData(const engine::DataReader& reader);
};

}  // namespace core
