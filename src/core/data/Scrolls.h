#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"

namespace engine {
class DataReader;
}
namespace effects {
class GameEffect;
}

namespace core {

// The scroll pools (data/traders/Scrolls.json): pick-up effects that add a scroll item, level 1 and
// at the same places their level-2 forms. The run's scroll set draws from them.
struct Scrolls {
  std::vector<const effects::GameEffect*> scrollsEffects;
  int MaxScrollsLvl1Count = 2;
  std::vector<const effects::GameEffect*> scrollsLvl2Effects;
  int MaxScrollsLvl2Count = 2;
  std::vector<engine::Color> scrollsColors;

  static const Scrolls& Get();
  // Each entry an effect that adds an inventory item; another kind fails the file.
  static std::vector<const effects::GameEffect*> ReadPickups(const engine::DataReader& list);
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("scrollsEffects", &Scrolls::scrollsEffects, ReadPickups),
        engine::Opt("MaxScrollsLvl1Count", &Scrolls::MaxScrollsLvl1Count),
        engine::Req("scrollsLvl2Effects", &Scrolls::scrollsLvl2Effects, ReadPickups),
        engine::Opt("MaxScrollsLvl2Count", &Scrolls::MaxScrollsLvl2Count),
        engine::Req("scrollsColors", &Scrolls::scrollsColors, engine::EachOf(ReadColor32)),
    };
  }
};

}  // namespace core
