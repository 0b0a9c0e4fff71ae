#include <gtest/gtest.h>

#include <vector>

#include "src/bots/BotBossesConfig.h"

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

}  // namespace
