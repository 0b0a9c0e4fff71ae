#pragma once
#include <string>

namespace engine {
class DataReader;
}

namespace mobs {

// One row of a loot table: the pickup template (its name tells the kind), how many drop when the
// row succeeds, and the row's probability.
struct Loot {
  std::string lootObject;
  int count = 1;
  float chance = 0.0f;  // in [0, 1]

  // chance, shared out among the run's players for the "Key" pickup.
  float GetChance() const;

  static Loot FromData(const engine::DataReader& reader);
};

}  // namespace mobs
