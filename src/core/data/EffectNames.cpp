/*
 * Turns a list of authored effect names into pointers to the shared GameEffects assets, keeping
 * the list's order and its duplicates.
 */
#include "src/core/data/EffectNames.h"

#include <string>

#include "engine/DataAssets.h"
#include "src/core/data/GameEffects.h"

namespace core {

std::vector<const effects::GameEffect*> ReadEffectList(const engine::DataReader& list) {
  std::vector<const effects::GameEffect*> result;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string name = list.At(i).As<std::string>();
    const effects::GameEffect* effect = effects::GameEffects::Get().Find(name);
    // Fail does not return, so no null pointer gets into the result.
    if (!effect) list.At(i).Fail("no effect named \"" + name + "\"");
    result.push_back(effect);
  }
  return result;
}

}  // namespace core
