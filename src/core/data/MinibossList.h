#pragma once
#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

// Minibosses the rooms may spawn (data/mobs/MinibossList.json).
struct MinibossList {
  int cd = 2;
  float spawnChance = 0.5f;  // drawn by the rooms as "MinibossChance"
  std::vector<std::string> mobs;  // template names

  static const MinibossList& Get();
  static MinibossList FromData(const engine::DataReader& reader);
};

}  // namespace core
