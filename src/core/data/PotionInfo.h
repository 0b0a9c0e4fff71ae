#pragma once
#include <vector>

namespace effects {
class GameEffect;
}

namespace core {

// A potion and its stronger levels.
struct PotionInfo {
  const effects::GameEffect* mainPotion = nullptr;
  std::vector<const effects::GameEffect*> nextLevelPotions;
};

}  // namespace core
