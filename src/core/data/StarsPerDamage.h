#pragma once
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// Damage thresholds of the boss statistics' stars (data/core/StarsPerDamage.json).
struct StarsPerDamage {
  std::vector<int> damage;

  static const StarsPerDamage& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("damage", &StarsPerDamage::damage),
    };
  }
};

}  // namespace core
