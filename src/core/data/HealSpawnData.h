#pragma once
#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// Chances of heal drops from the spawn areas' waves (data/extras/HealSpawnData.json).
struct HealSpawnData {
  float healDropRate = 0.25f;
  float hpVal = 0.4f;  // health fraction at or below which a newbie gets newbieHealDropRate
  float newbieHealDropRate = 1.0f;

  static const HealSpawnData& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("healDropRate", &HealSpawnData::healDropRate),
        engine::Opt("hpVal", &HealSpawnData::hpVal),
        engine::Opt("newbieHealDropRate", &HealSpawnData::newbieHealDropRate),
    };
  }
};

}  // namespace core
