/*
 * Holds the hit effects as pointers, resolved from names by ReadEffectList during loading, so an
 * unknown name stops the load.
 */
#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/EffectNames.h"

namespace engine {
class DataReader;
}
namespace effects {
class GameEffect;
}

namespace core {

// The projectiles' hit effects (data/heroes/GameEffectsList.json).
struct GameEffectsList {
  // Not owned: the objects belong to the GameEffects table.
  std::vector<const effects::GameEffect*> list;

  static const GameEffectsList& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("list", &GameEffectsList::list, ReadEffectList),
    };
  }
};

}  // namespace core
