#pragma once
#include "src/core/events/GlobalEvent.h"

namespace player {
struct HeroData;
}

namespace shop {

// A rewarded advertisement paid power to a hero; published before the power is added, so the
// record still holds the old power.
struct HeroExpForAd {
  int amount = 0;
  player::HeroData* heroData = nullptr;
};
struct OnHeroExpForAdGettedEvent final : core::GlobalEvent<HeroExpForAd> {};

}  // namespace shop
