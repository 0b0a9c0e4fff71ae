/*
 * Checks the small rules layered on the account's key-value store: open heroes, effect locks,
 * reward lookups, the drawn free reward and the score of a level. The tests build their tables in
 * code, set integer keys through NetworkPrefs and compare what the table then answers, so the keys
 * are the only state that links one step to the next. Several expectations depend on a key not
 * having been written yet, which makes the order of statements inside a test part of what it
 * checks. The score test also reads a device setting and the current game mode.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesMap.h"
#include "src/perks/GameEffectsMap.h"
#include "src/progression/RewardsTable.h"
#include "src/run/GameModeController.h"
#include "src/run/ScoreData.h"
#include "src/shop/FreeRewardTable.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;

struct StoreFixture : ::testing::Test {
  // The bus is made before the store so that it outlives the store's queue, which leaves the bus
  // when the context ends.
  StoreFixture() { core::GlobalEventManager::Get(); }
  // Members are built in declaration order, so world must stand before scope, which takes its
  // client, and it is destroyed after it. The constructor body runs once both exist, so the bus is
  // made with the context already in place.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

core::HeroDefinition Hero(const char* name, bool isOpen) {
  core::HeroDefinition hero;
  hero.name = name;
  hero.isOpen = isOpen;
  return hero;
}

TEST_F(StoreFixture, FirstCallWritesAStateKeyForEveryHero) {
  const core::HeroesMap map({Hero("Mage", true), Hero("Ninja", false), Hero("Robot", true)});
  const auto open = map.GetOpenHeroes();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0]->name, "Mage");
  EXPECT_EQ(open[1]->name, "Robot");
  EXPECT_EQ(NetworkPrefs::GetInt("Mage_state"), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("Ninja_state"), 0);
  ASSERT_TRUE(NetworkPrefs::HasKey("Robot_state"));

  // The map is const and OpenHero is called on the class, yet the next call on the same map counts
  // three heroes: the answer comes from the stored state, not from a list kept since the first
  // call.
  core::HeroesMap::OpenHero(map.definitions[1]);
  EXPECT_EQ(map.GetOpenHeroes().size(), 3u);
  // Once written, the account's keys win over the asset's flag.
  const core::HeroesMap changed({Hero("Mage", false), Hero("Ninja", false), Hero("Robot", true)});
  // Mage counts although its flag is now false, because the first call stored 1 for it; Ninja
  // counts through OpenHero, and Robot makes three.
  EXPECT_EQ(changed.GetOpenHeroes().size(), 3u);
}

TEST_F(StoreFixture, EffectLockRules) {
  using core::GameEffectsMap;
  EXPECT_FALSE(GameEffectsMap::IsEffectLock("Fireball"));  // no key reads as unlocked
  GameEffectsMap::LockEffect("Fireball");
  EXPECT_TRUE(GameEffectsMap::IsEffectLock("Fireball"));
  GameEffectsMap::UnlockEffect("Fireball");
  EXPECT_FALSE(GameEffectsMap::IsEffectLock("Fireball"));
  // A stored 0 differs from a missing key: locking takes hold when there is no key, as above, but
  // does not overwrite the 0 that an unlock has left.
  GameEffectsMap::LockEffect("Fireball");  // unlocked once stays unlocked
  EXPECT_EQ(NetworkPrefs::GetInt("Fireball_locked"), 0);

  // A value of 2 reads as unlocked and survives UnlockEffect, so the lock must not be treated as a
  // plain test for non-zero.
  NetworkPrefs::SetInt("Odd_locked", 2);
  GameEffectsMap::UnlockEffect("Odd");
  EXPECT_EQ(NetworkPrefs::GetInt("Odd_locked"), 2);
  EXPECT_FALSE(GameEffectsMap::IsEffectLock("Odd"));
  // Unlocking an effect that has no key still writes one. The default of -1 tells that written 0
  // from an absent key.
  GameEffectsMap::UnlockEffect("Fresh");
  EXPECT_EQ(NetworkPrefs::GetInt("Fresh_locked", -1), 0);
}

core::ProgressReward Reward(int id, core::Task::TaskType type, int value, int bossNumber = 0) {
  core::ProgressReward reward;
  reward.ID = id;
  reward.task.taskType = type;
  reward.task.value = value;
  reward.task.bossNumber = bossNumber;
  return reward;
}

struct RewardsFixture : StoreFixture {
  using TT = core::Task::TaskType;
  // The IDs and numbers are placed so that a lookup in the wrong scope gives a different answer:
  // hero level 5 stands in worlds 0 and 2 but not in 1, and the boss numbers 11 and 9 belong to
  // world 2 by their value while 11 is held by world 0.
  core::RewardsTable table{{
      core::WorldReward{{Reward(1, TT::heroLevel, 5), Reward(2, TT::killBoss, 0, 1), Reward(3, TT::killBoss, 0, 11)}, {}},
      core::WorldReward{{Reward(10, TT::heroLevel, 3), Reward(0, TT::empty, 0)}, {}},
      core::WorldReward{{Reward(20, TT::heroLevel, 5), Reward(21, TT::killBoss, 0, 9)}, {}},
  }};
};

TEST_F(RewardsFixture, KillBossLooksUpTheGlobalBossNumberInEveryWorld) {
  NetworkPrefs::SetInt("CurrentLevelNumber", 2);
  EXPECT_EQ(table.GetKillBossRewardID(3), 3);  // 3 + 2 × 4 = 11, held by world 0
  // 1 + 2 × 4 = 9 is the task of reward 21. The next line asks for 4 + 2 × 4 = 12, which no world
  // holds, so it gets -1.
  EXPECT_EQ(table.GetKillBossRewardID(1), 21);
  EXPECT_EQ(table.GetKillBossRewardID(4), -1);
  // With level number 0 nothing is added, so the same boss 1 now finds reward 2.
  NetworkPrefs::SetInt("CurrentLevelNumber", 0);
  EXPECT_EQ(table.GetKillBossRewardID(1), 2);
}

TEST_F(RewardsFixture, HeroLevelAndIdLookups) {
  NetworkPrefs::SetInt("CurrentLevelNumber", 1);
  EXPECT_EQ(table.GetReachHeroLevelRewardID(5), -1);  // other worlds' level-5 tasks do not count
  EXPECT_EQ(table.GetReachHeroLevelRewardID(3), 10);
  // The result is the address of the table's own entry, so it is valid only as long as the table
  // is.
  EXPECT_EQ(table.GetReward(21), &table.worldsRewards[2].rewards[1]);
  EXPECT_EQ(table.GetReward(99), nullptr);
  // The third entry of world 0 gives 2, so places count from 0 and -1 is free to mean a reward
  // that is not in the table.
  EXPECT_EQ(table.GetRewardNumber(table.worldsRewards[0].rewards[2]), 2);
  const core::ProgressReward stranger;
  EXPECT_EQ(table.GetRewardNumber(stranger), -1);
}

TEST_F(RewardsFixture, NewMapNeedsEveryTaskOfTheUnlockedWorld) {
  NetworkPrefs::SetInt("WorldNumber", 0);
  NetworkPrefs::SetInt("CompleteRewardTask_1", 1);
  NetworkPrefs::SetInt("CompleteRewardTask_2", 1);
  // Reward 10 is the first entry of the next world and must be complete as well. It is written
  // before the first check so that task 3 alone separates the two answers.
  NetworkPrefs::SetInt("CompleteRewardTask_10", 1);
  EXPECT_EQ(table.GetNewMapReached(), nullptr);  // task 3 is still open
  NetworkPrefs::SetInt("CompleteRewardTask_3", 1);
  EXPECT_EQ(table.GetNewMapReached(), &table.worldsRewards[1].rewards[0]);
  NetworkPrefs::SetInt("WorldNumber", 1);  // entry 0 of world 1 has ID 0 and is not checked
  EXPECT_EQ(table.GetNewMapReached(), nullptr);  // world 2's first entry is not complete
  NetworkPrefs::SetInt("WorldNumber", 2);
  EXPECT_EQ(table.GetNewMapReached(), nullptr);  // the last world
}

TEST_F(StoreFixture, FreeRewardIndexIsStoredByTheDraw) {
  core::FreeReward gold;
  gold.count = 100;
  core::FreeReward crystals;
  crystals.rewardType = core::RewardType::crystals;
  const core::FreeRewardTable table({gold, crystals});
  // Nothing has been drawn, so no index is stored and there is no current reward.
  EXPECT_EQ(table.GetCurrentReward(), nullptr);
  // The draw is random, so the test compares addresses with whichever entry came out instead of
  // naming one.
  const core::FreeReward& drawn = table.GetRandomReward();
  EXPECT_EQ(table.GetCurrentReward(), &drawn);
  // The table has two entries, so a stored index of 5 is out of range and gives null instead of
  // reading past the end.
  NetworkPrefs::SetInt("FreeRewardIndex", 5);
  EXPECT_EQ(table.GetCurrentReward(), nullptr);
}

TEST_F(StoreFixture, ScoreByPlayerLevelAndBeatenBosses) {
  core::ScoreData data;
  data.levelsScores.resize(3);
  // World 2 gets 10, 20 up to 100 and world 1 gets 1, 2, 3, so a score read from the wrong table
  // shows at once.
  for (int i = 1; i <= 10; ++i) data.levelsScores[2].scores.push_back(static_cast<float>(i * 10));
  data.levelsScores[1].scores = {1, 2, 3};
  NetworkPrefs::SetInt("WorldNumber", 2);
  NetworkPrefs::SetInt("CurrentLevelNumber", 2);
  run::GameModeController::set_gameMode(run::GameModeType::adventure);
  // Player level 3 takes the third score, 30. Level 12 lies past the ten scores and is held at the
  // last one, 100.
  EXPECT_FLOAT_EQ(data.GetScore(3), 30.0f);
  EXPECT_FLOAT_EQ(data.GetScore(12), 100.0f);
  // Four beaten bosses raise level 3 from 30 to the table's top score in adventure mode. The hard
  // mode below ignores them and returns to 30.
  engine::DeviceSettings::SetInt("Level2Bosses", 4);
  EXPECT_FLOAT_EQ(data.GetScore(3), 100.0f);
  run::GameModeController::set_gameMode(run::GameModeType::hard);
  EXPECT_FLOAT_EQ(data.GetScore(3), 30.0f);
  NetworkPrefs::SetInt("CurrentLevelNumber", 1);
  EXPECT_FLOAT_EQ(data.GetMaxScoreFromThisLevel(), 100.0f);  // the unlocked world's table
}

}  // namespace
