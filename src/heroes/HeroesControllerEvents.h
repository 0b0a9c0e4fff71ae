#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace player {
struct HeroConfig;
struct HeroData;
}  // namespace player

namespace heroes {

// The hero roster is loaded.
struct OnHeroesControllerReadyEvent final : core::GlobalEvent<> {};
// A record of the roster changed.
struct OnHeroesDataUpdateEvent final : core::GlobalEvent<> {};
// A hero won through OnNewHeroOpenEvent is owned now.
struct OnHeroUnlockEvent final : core::GlobalEvent<player::HeroData*> {};
// A hero's level rose.
struct OnHeroLevelIncreaseEvent final : core::GlobalEvent<const player::HeroConfig*> {};

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct OnNewHeroOpenEventArgs {
  const player::HeroConfig* heroConfig = nullptr;
  int heroPoints = 0;
};
// A hero was won (rewards, passes, daily rewards).
struct OnNewHeroOpenEvent final : core::GlobalEvent<OnNewHeroOpenEventArgs*> {};

struct OnNewHeroSkinOpenEventArgs {
  const player::HeroConfig* heroConfig = nullptr;
  std::string skinName;
};
// A skin was won (rewards, chests, passes, offers).
struct OnNewHeroSkinOpenEvent final : core::GlobalEvent<OnNewHeroSkinOpenEventArgs*> {};

}  // namespace heroes
