/*
 * Loads the potion table and checks that a used stronger potion has a main one. The check only
 * logs; it changes nothing.
 */
#include "src/core/data/Potions.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"

namespace core {

void Potions::UpdatePotionInAtlas(const effects::GameEffect* gameEffect) const {
  // The whole table is searched for a main potion first, so an effect that is main in one entry
  // and a stronger level in another is not reported.
  for (const PotionInfo& info : elements) {
    if (info.mainPotion == gameEffect) return;
  }
  for (const PotionInfo& info : elements) {
    const auto& next = info.nextLevelPotions;
    if (std::find(next.begin(), next.end(), gameEffect) == next.end()) continue;
    if (!info.mainPotion) {
      engine::Log::Error("Potion effect: " + (gameEffect ? gameEffect->name : std::string("null")) +
                         " has no main potion effect; check the potions table.");
    }
    // Only the first entry that lists the effect is judged.
    return;
  }
}

const Potions& Potions::Get() { return engine::DataAssets::Load<Potions>("traders/Potions.json"); }

}  // namespace core
