/*
 * Fills the stored hero, perk and reroll keys, resets them through GameManager and checks that the
 * reset reaches those ten keys and stops there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/run/GameManager.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(GeneratedHeroesReset, EveryHeroPerkAndRerollChoiceOfTheHubIsMarkedAbsent) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  engine::DontDestroyOnLoad(engine::GameObject::Create("Net").AddComponent<backend::NetworkPrefs>().gameObject());
  const std::string keys[] = {"HeroIndex_0", "HeroIndex_1", "HeroIndex_2", "PerkIndex00", "PerkIndex01",
                              "PerkIndex10", "PerkIndex11", "PerkIndex20", "PerkIndex21", "HeroesRerolls"};
  // Each key starts at 2, so the -1 read later must have been written by the reset.
  for (const std::string& key : keys) backend::NetworkPrefs::SetInt(key, 2);
  // Lies just past the three choices and catches a reset that runs one index too far.
  backend::NetworkPrefs::SetInt("HeroIndex_3", 2);

  run::GameManager::ResetGeneratedHeroesAndStartPerks();

  for (const std::string& key : keys) EXPECT_EQ(backend::NetworkPrefs::GetInt(key), -1) << key;
  EXPECT_EQ(backend::NetworkPrefs::GetInt("HeroIndex_3"), 2) << "only the hub's three choices are drawn again";
}

}  // namespace
