#pragma once
#include <cstdint>
#include <string>

namespace player {
struct HeroData;
}

namespace run {

// The current hero as the spawn needs it: creation data, stats and the properties other players read.
struct SpawnHeroData {
  std::string heroName;
  std::string modelName;  // the current skin object's name
  std::string skinName;
  float health = 0.0f;
  float damage = 0.0f;
  float critChance = 0.0f;
  float defence = 0.0f;
  int powerLevel = 0;
  std::uint8_t perk1Level = 0;
  std::uint8_t perk2Level = 0;
  bool isDefaultHero = false;

  static SpawnHeroData From(const player::HeroData& hero, bool isDefaultHero);
};

}  // namespace run
