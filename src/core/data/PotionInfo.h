/*
 * Ties a base potion effect to its stronger levels through plain pointers, which this struct does
 * not delete.
 */
#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"
#include "src/core/data/EffectNames.h"

namespace effects {
class GameEffect;
}

namespace core {

// A potion and its stronger levels.
struct PotionInfo {
  // Optional in the data; when null, Potions::UpdatePotionInAtlas reports the entry's stronger
  // levels.
  const effects::GameEffect* mainPotion = nullptr;
  std::vector<const effects::GameEffect*> nextLevelPotions;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("mainPotion", &PotionInfo::mainPotion, ReadEffectRef),
        engine::Req("nextLevelPotions", &PotionInfo::nextLevelPotions, ReadEffectList),
    };
  }
};

}  // namespace core
