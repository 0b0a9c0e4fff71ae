#pragma once
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

// Damage thresholds of the boss statistics' stars (data/core/StarsPerDamage.json).
struct StarsPerDamage {
  std::vector<int> damage;

  static const StarsPerDamage& Get();
  static StarsPerDamage FromData(const engine::DataReader& reader);
};

}  // namespace core
