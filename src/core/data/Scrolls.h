#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"
#include "src/core/data/EffectNames.h"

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
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("scrollsEffects", &Scrolls::scrollsEffects, ReadEffectList),
        engine::Opt("MaxScrollsLvl1Count", &Scrolls::MaxScrollsLvl1Count),
        engine::Req("scrollsLvl2Effects", &Scrolls::scrollsLvl2Effects, ReadEffectList),
        engine::Opt("MaxScrollsLvl2Count", &Scrolls::MaxScrollsLvl2Count),
        engine::Req("scrollsColors", &Scrolls::scrollsColors, engine::EachOf(ReadColor32)),
    };
  }
};

}  // namespace core
