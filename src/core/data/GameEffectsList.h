#pragma once
#include <vector>

namespace engine {
class DataReader;
}
namespace effects {
class GameEffect;
}

namespace core {

// The projectiles' hit effects (data/heroes/GameEffectsList.json).
struct GameEffectsList {
  std::vector<const effects::GameEffect*> list;

  static const GameEffectsList& Get();
  static GameEffectsList FromData(const engine::DataReader& reader);
};

}  // namespace core
