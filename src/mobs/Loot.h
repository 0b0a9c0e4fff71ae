#pragma once
#include <string>

#include "engine/FieldTable.h"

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

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("lootObject", &Loot::lootObject),
        engine::Opt("count", &Loot::count),
        engine::Req("chance", &Loot::chance),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace mobs
