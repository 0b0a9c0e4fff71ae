/*
 * Checks that a hero entering a run with a mixed party gets the party's average health instead of
 * its own. Group, stats and maps are set first, because the hero already exists when the level has
 * been entered.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/social/GroupController.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace party_hero_tests {

using social::GroupController;

// A party of two on different worlds, the own hero the stronger one.
TEST(PartyHero, AMixedPartysHeroStartsWithThePartysAverageHealth) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const std::string own = backend::NetworkPrefs::accountID();
  GroupController::SetGroup(true, {own, "mate"});
  GroupController::AddPlayerStats(own, {3000, 150});
  GroupController::AddPlayerStats("mate", {1000, 50});
  GroupController::UpdatePlayerMaps(own, 3, 0);
  GroupController::UpdatePlayerMaps("mate", 1, 0);
  ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  ASSERT_TRUE(hero);
  const auto* params = hero->GetComponent<player::PlayerParams>();
  ASSERT_TRUE(params);
  // The average of 3000 and 1000 is 2000, below the own value, so the stronger player is lowered.
  EXPECT_FLOAT_EQ(params->maxHp.baseValue, 2000.0f);
}

}  // namespace party_hero_tests
