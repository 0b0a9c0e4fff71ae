#pragma once
#include <utility>
#include <vector>

#include "src/core/data/ItemsCount.h"

namespace player {
struct HeroConfig;
struct HeroSkinConfig;
}  // namespace player

namespace shop {

// What one chest opening gives; granting it is the caller's business.
struct ChestReward {
  int gold = 0;
  std::vector<core::ItemsCount> items;
  // Hero parts per hero, in the order the heroes were added; a new hero stands here too.
  std::vector<std::pair<const player::HeroConfig*, int>> heroesParts;
  const player::HeroConfig* newHero = nullptr;         // none when no hero was won
  const player::HeroSkinConfig* newHeroSkin = nullptr;  // none when no skin was won
};

}  // namespace shop
