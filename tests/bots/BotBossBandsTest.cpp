#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "src/bots/BotBossesConfig.h"
#include "src/bots/BotJinnsConfig.h"

namespace {

TEST(BotBossBands, ABotGoesOnlyToTheBossOfTheBandHoldingItsLevel) {
  // Boss n is authored for heroes from its level up to the next entry's.
  const std::vector<bots::BotBossesConfig> bosses{{1, 4}, {2, 7}, {3, 10}, {4, 12}};
  const struct {
    int level;
    int boss;  // 0: none
  } cases[] = {{3, 0}, {4, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 2}, {10, 3}, {12, 4}, {98, 4}, {99, 0}};
  for (const auto& c : cases) {
    const bots::BotBossesConfig* band = bots::BotBossesConfig::ForLevel(bosses, c.level);
    EXPECT_EQ(band ? band->bossNumber : 0, c.boss) << "level " << c.level;
  }
  EXPECT_EQ(bots::BotBossesConfig::ForLevel({}, 8), nullptr);
}

// A jinn is visited once the bot's level is above the jinn's, the first not passed in order.
TEST(BotJinns, TheNextJinnIsTheFirstBelowTheLevelNotYetPassed) {
  const std::vector<bots::BotJinnsConfig> jinns{{0, 3}, {2, 8}};
  const struct {
    int level;
    std::vector<std::uint8_t> passed;
    int jinn;  // -1: none
  } cases[] = {{3, {}, -1}, {4, {}, 0}, {4, {0}, -1}, {9, {}, 0}, {9, {0}, 2}, {9, {2}, 0}, {9, {0, 2}, -1}};
  for (const auto& c : cases) {
    const bots::BotJinnsConfig* next = bots::BotJinnsConfig::Next(jinns, c.level, c.passed);
    EXPECT_EQ(next ? next->jinnNumber : -1, c.jinn) << "level " << c.level << ", " << c.passed.size() << " passed";
  }
}

}  // namespace
