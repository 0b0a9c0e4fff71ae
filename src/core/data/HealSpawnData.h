#pragma once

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
  static HealSpawnData FromData(const engine::DataReader& reader);
};

}  // namespace core
