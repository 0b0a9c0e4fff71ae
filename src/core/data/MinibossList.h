#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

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
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("cd", &MinibossList::cd),
        engine::Opt("spawnChance", &MinibossList::spawnChance),
        engine::Req("mobs", &MinibossList::mobs),
    };
  }
};

}  // namespace core
