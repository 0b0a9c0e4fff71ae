#pragma once
#include <string>
#include <vector>

#include "src/mobs/Loot.h"

namespace core {

// One mob kind's loot table.
struct MobLoot {
  std::string name;
  std::vector<mobs::Loot> loot;

  static MobLoot FromData(const engine::DataReader& reader);
};

}  // namespace core
