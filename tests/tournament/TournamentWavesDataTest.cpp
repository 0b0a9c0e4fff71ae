/*
 * Checks the shipped tournament wave sets against the boss cards. The prefab names of the bosses
 * are gathered from the cards first, and each wave is then searched for one of them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "src/core/data/BossCard.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/data/stored/TournamentWavesLists.h"
#include "src/modes/tournament/TournamentController.h"

namespace {

bool HoldsBoss(const mobs::MobWave& wave, const std::set<std::string>& bosses) {
  for (const mobs::MobPack& pack : wave.packs) {
    for (const mobs::MobGroup& group : pack.groups) {
      // A group with a count of zero brings no mob, so naming a boss there is not enough.
      if (bosses.contains(group.prefab) && group.count > 0) return true;
    }
  }
  return false;
}

// The plain set's boss waves (every fifth) bring a boss and its other waves none; a boss fight's
// set brings one in every wave.
TEST(TournamentWavesData, EachShippedSetBringsItsBossesToItsBossWaves) {
  std::set<std::string> bosses;
  for (const auto& card : core::CardsDataBase::Bosses().cards) {
    // Cards of another type give a null pointer here and are passed over.
    if (const auto* boss = dynamic_cast<const core::BossCard*>(card.get())) bosses.insert(boss->bossObject);
  }
  // With no names gathered, HoldsBoss would be false for each wave and the checks on ordinary
  // waves would prove nothing.
  ASSERT_FALSE(bosses.empty());
  const modes::TournamentController::Setup setup = modes::TournamentController::ShippedSetup();
  ASSERT_NE(setup.waves, nullptr);
  ASSERT_EQ(setup.waves->waves.size(), 15u);
  for (std::size_t n = 0; n < setup.waves->waves.size(); ++n) {
    const mobs::MobWave& wave = setup.waves->waves[n];
    EXPECT_TRUE(wave.isActive) << "wave " << n + 1;
    // Compares both ways: index 4 is wave 5 and must hold a boss, index 5 is wave 6 and must not.
    EXPECT_EQ(HoldsBoss(wave, bosses), (n + 1) % modes::TournamentController::kBossWaveEvery == 0) << "wave " << n + 1;
  }
  for (const core::TournamentWaves* fight : {setup.lizzardBossWave, setup.stoneGolemBossWave, setup.hasturBossWave}) {
    ASSERT_NE(fight, nullptr);
    ASSERT_FALSE(fight->waves.empty()) << fight->name;
    for (const mobs::MobWave& wave : fight->waves) EXPECT_TRUE(wave.isActive && HoldsBoss(wave, bosses)) << fight->name;
  }
}

}  // namespace
