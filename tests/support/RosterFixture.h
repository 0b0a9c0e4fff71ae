#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/Ref.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroesConfigs.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A hero roster over a small catalogue with short tables, on one client's store:
//   0 tkMage (rare, the default): tkMageRegularSkin open, tkMageWinterSkin epic to win
//   1 tkNinja (epic): tkNinjaRegularSkin open, tkNinjaShadowSkin legendary to win
//   2 tkRobot (rare), 3 tkPumpkin (epic, event hero): one open skin each
// levelsTable [100, 200, 400], perksLevelTable [10, 20, 30], levelHealths [10, 20, 30],
// levelDamages [1, 2, 3], 5 hero levels, 4 perk levels, perks unlock at levels 2 (the default
// hero's at 3) and 4. Tests may change the catalogue's values before Ready.
class RosterFixture : public ::testing::Test {
 protected:
  RosterFixture();

  // The battle pass data is ready: the roster loads.
  void Ready();
  heroes::HeroesController& roster() { return *roster_; }
  const player::HeroConfig& Hero(int index) const { return configs.configs.at(static_cast<std::size_t>(index)); }
  // The roster's owned record of a catalogue hero, or none.
  player::HeroData* Owned(int index) { return roster_->GetHeroDataByConfig(Hero(index)); }

  TestWorld world;
  engine::ContextScope scope{world.client(0)};
  player::HeroesConfigs configs;

 private:
  engine::Ref<heroes::HeroesController> roster_;
};

}  // namespace testing_support
