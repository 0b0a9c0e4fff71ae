#pragma once
#include "engine/FieldTable.h"

namespace mobs {

// The heal-rune chances of a wave's mobs (data/mobs/HealSpawnData.json).
struct HealSpawnData {
  // Chance that a wave carries a heal rune.
  float healDropRate = 0.3f;
  // At or below this share of health a newbie hero counts as wounded.
  float hpVal = 0.5f;
  // The chance for a wounded newbie.
  float newbieHealDropRate = 0.6f;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("healDropRate", &HealSpawnData::healDropRate),
        engine::Opt("hpVal", &HealSpawnData::hpVal),
        engine::Opt("newbieHealDropRate", &HealSpawnData::newbieHealDropRate),
    };
  }
};

}  // namespace mobs
