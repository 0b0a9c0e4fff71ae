/*
 * Copies a hero's roster record into a flat value, so the result keeps no pointer back to the
 * HeroData or its config.
 */
#include "src/run/SpawnHeroData.h"

#include "src/player/roster/HeroData.h"

namespace run {

SpawnHeroData SpawnHeroData::From(const player::HeroData& hero, bool isDefaultHero) {
  SpawnHeroData data;
  data.heroName = hero.heroName();
  data.modelName = hero.currentSkin;
  data.skinName = hero.config->GetSkinName(hero.currentSkin);
  data.health = hero.health;
  data.damage = hero.damage;
  data.critChance = hero.critChance;
  data.defence = hero.defence;
  data.powerLevel = hero.powerLevel;
  // Perk levels are narrowed to one byte: 0 to 255 pass unchanged, 256 would wrap to 0.
  data.perk1Level = static_cast<std::uint8_t>(hero.perk1Level);
  data.perk2Level = static_cast<std::uint8_t>(hero.perk2Level);
  data.isDefaultHero = isDefaultHero;
  return data;
}

}  // namespace run
