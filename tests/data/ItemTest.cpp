/*
 * Pins down the item arithmetic with small hand-made tables: levels from experience, stats per
 * level, damage per second and prices. The fixture's tests share a three-row progress table; the
 * others build a bare item and set just the fields their formula reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemProgressList.h"
#include "src/core/data/ItemSellData.h"

namespace {

using core::Item;
using core::ItemProgressData;
using core::ItemProgressList;
using core::ItemQuality;

// Each quality's column is a different multiple of the common one, so a result shows which column
// was read: Row(10) holds 10, 20, 30 and 40 from common to gold.
ItemProgressData Row(int common, int legendary = 0) {
  ItemProgressData row;
  row.commonExperience = common;
  row.rareExperience = common * 2;
  row.epicExperience = common * 3;
  row.goldExperience = common * 4;
  row.legendaryExperience = legendary;
  row.price = 1;
  row.priceRare = 2;
  row.priceEpic = 3;
  return row;
}

// The item keeps a pointer to the table, which is declared first and so outlives it.
struct ItemFixture : ::testing::Test {
  ItemFixture() {
    table.data = {Row(10), Row(20), Row(30)};
    item.progress = &table;
    item.itemQuality = ItemQuality::common;
  }
  ItemProgressList table;
  Item item;
};

TEST_F(ItemFixture, LevelFromExperienceWalksTheRows) {
  // The rows 10, 20 and 30 add up to thresholds of 10, 30 and 60. So 29 is still level 1, 35 is
  // level 2, and anything from 60 up stays at 3, the number of rows.
  const std::pair<int, int> cases[] = {{0, 0}, {9, 0}, {10, 1}, {29, 1}, {35, 2}, {60, 3}, {1000, 3}};
  for (auto [experience, level] : cases) EXPECT_EQ(item.GetLevel(experience), level) << experience;
  item.itemQuality = ItemQuality::rare;  // rows read the quality's own column
  // The rare thresholds are 20, 60 and 120.
  EXPECT_EQ(item.GetLevel(59), 1);
  EXPECT_EQ(item.GetLevel(60), 2);
}

TEST_F(ItemFixture, ExperienceSumsClampAndSkipPastTheTable) {
  EXPECT_EQ(item.GetExperienceByLevel(99), 30);  // the level becomes 2: rows 0 and 1
  EXPECT_EQ(item.GetExperienceByLevel(1), 10);
  EXPECT_EQ(item.GetNextLevelExperience(2), 30);
  // Starts at row 1 and skips levels past the end: 20 + 30.
  EXPECT_EQ(item.GetTotalExperienceForLevels(1, 10), 50);
  EXPECT_EQ(item.GetExperienceForLastLevels(10), 60);
}

TEST_F(ItemFixture, MaxExperienceIsKeptPerTable) {
  // Set before the first call, since the maximum is kept once computed. Rows 0 and 1 give 10 + 20.
  table.commonMaxLevel = 3;  // common sums max level - 1 rows
  EXPECT_EQ(table.GetCommonMaxExp(), 30);
  EXPECT_TRUE(item.IsMaxExperience(30));
  EXPECT_FALSE(item.IsMaxExperience(29));

  ItemProgressList other;
  other.commonMaxLevel = 3;
  other.data = {Row(100), Row(100), Row(100)};
  EXPECT_EQ(other.GetCommonMaxExp(), 200);  // not the first table's cached 30
  EXPECT_EQ(table.GetCommonMaxExp(), 30);

  table.epicMaxLevel = 2;  // epic sums max level rows
  // Epic column, rows 0 and 1: 30 + 60.
  EXPECT_EQ(table.GetEpicMaxExp(), 90);
  EXPECT_EQ(table.GetMaxExp(static_cast<ItemQuality>(7)), table.GetLegendaryMaxExp());
}

TEST(ItemStats, HealthPerLevelUsesTheTableWhenNoFlatStep) {
  Item item;
  item.health = 100;
  item.healthPerLevel = {5, 7};
  EXPECT_EQ(item.GetHealthStatVal(4), 126);  // 5 + 7 + 7 + 7: the last step repeats
  EXPECT_EQ(item.GetHealthStatVal(0), 100);
  // Level 1 plus 1 more is level 2: 100 + 5 + 7.
  EXPECT_EQ(item.GetHealthStatNewVal(1, 1), 112);
  item.addHealth = 3;
  // A flat step replaces the table altogether: 100 + 4 × 3.
  EXPECT_EQ(item.GetHealthStatVal(4), 112);
}

TEST(ItemStats, DpsDividesBaseDamageByTheSkillCooldown) {
  skills::CastProjectileSkillDescription skill;
  skill.cd = 0.5;
  Item item;
  item.projectileSkill = &skill;
  item.baseDamage = 10;
  EXPECT_FLOAT_EQ(item.GetDPSNewValue(3, 0), 20.0f);  // empty table: base damage at every level
  item.baseDamagePerLevel = {2, 3};
  // Level 4 plus 1 takes five steps, the last one repeating: 24 / 0.5 = 48.
  EXPECT_FLOAT_EQ(item.GetDPSNewValue(4, 1), (10 + 2 + 3 + 3 + 3 + 3) / 0.5f);
  EXPECT_FLOAT_EQ(item.GetDPSValue(1), 24.0f);
  EXPECT_FLOAT_EQ(item.GetCastSpeedStatVal(), 0.5f);
}

TEST(ItemStats, MainStatTextFormatsPercentages) {
  Item item;
  item.mainStat = core::ItemMainStat::critChance;
  item.crit = 0.05f;
  item.addCrit = 0.001f;
  // 0.05 + 10 × 0.001 = 0.06, shown as a percentage with one decimal.
  EXPECT_EQ(item.GetMainStatStringValue(10), "6.0%");
  item.mainStat = core::ItemMainStat::defence;
  item.defence = 4;
  item.addDefence = 2;
  EXPECT_EQ(item.GetMainStatStringValue(3), "10");
}

TEST(ItemPrices, RealPriceAndSellPriceByQuality) {
  const ItemProgressData row = Row(1);
  // Gold has no price column of its own and uses the epic one.
  EXPECT_EQ(row.GetRealPrice(ItemQuality::gold), row.priceEpic);
  int errors = 0;
  // Counts every message, whatever its level, so the call must log exactly once. The listener
  // captures a local by reference and is removed before that local goes away.
  const auto id = engine::Log::AddListener([&](const engine::LogMessage&) { ++errors; });
  EXPECT_EQ(row.GetRealPrice(static_cast<ItemQuality>(7)), 0);
  engine::Log::RemoveListener(id);
  EXPECT_EQ(errors, 1);

  const core::ItemSellData sell;
  // Prices rise about tenfold with each quality until the last two, which are equal.
  const int expected[] = {12, 113, 1125, 11250, 112500, 112500};
  for (int q = 0; q < 6; ++q) EXPECT_EQ(sell.GetPrice(static_cast<ItemQuality>(q)), expected[q]) << q;
}

}  // namespace
