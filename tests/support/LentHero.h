#pragma once
#include <gtest/gtest.h>

#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"

namespace testing_support {

// In the client's context: the hero an event's run lends, checked to be one the player owns, at
// power 10 with both perks at their first level; null, with a failure, when no hero is lent.
inline const player::HeroData* ExpectTheLentHero() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroData* lent = roster->IsFakeHero() ? roster->GetFakeHeroData() : nullptr;
  if (!lent) {
    ADD_FAILURE() << "no hero is lent";
    return nullptr;
  }
  EXPECT_NE(roster->GetHeroDataByConfig(*lent->config), nullptr) << "a hero the player owns";
  EXPECT_EQ(lent->powerLevel, 10);
  EXPECT_EQ(lent->perk1Level, 1);
  EXPECT_EQ(lent->perk2Level, 1);
  return lent;
}

}  // namespace testing_support
