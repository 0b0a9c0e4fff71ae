#pragma once
#include "src/core/events/GlobalEvent.h"

namespace player {
struct HeroConfig;
}

namespace shop {

// A hero-parts card outside the chest opening ended its animation.
struct OnHeroPartsRewardAnimationEnd final : core::GlobalEvent<> {};

// Parts of a hero were won outside a chest; the hero parts panel shows them.
struct HeroPartsReward {
  const player::HeroConfig* hero = nullptr;
  int points = 0;
};
struct OnGetHeroPartsRewardEvent final : core::GlobalEvent<HeroPartsReward> {};

}  // namespace shop
