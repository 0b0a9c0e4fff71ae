/*
 * Rolls chests against an eight-item catalogue with a seeded generator, and checks both the
 * contents and the counters kept in NetworkPrefs. Those counters carry from one GenerateReward
 * call to the next, so several tests open the same chest repeatedly and follow them. The draw
 * order is checked by replaying the same seed by hand. The last test leaves the rolls aside and
 * reads the shipped chest data.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Rng.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/shop/ChestRewardGenerator.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/RosterFixture.h"
#include "tests/support/TestItems.h"

namespace {

using backend::NetworkPrefs;
using testing_support::MakeItem;
using shop::ChestRewardGenerator;

// Two items of each chest quality; the roster owns only tkMage, tkNinja is the free epic hero.
struct ChestRolls : testing_support::RosterFixture {
  ChestRolls()
      : catalogue({MakeItem(1, core::ItemQuality::common), MakeItem(2, core::ItemQuality::common),
                   MakeItem(3, core::ItemQuality::rare), MakeItem(4, core::ItemQuality::rare),
                   MakeItem(5, core::ItemQuality::epic), MakeItem(6, core::ItemQuality::epic),
                   MakeItem(7, core::ItemQuality::gold), MakeItem(8, core::ItemQuality::gold)}) {
    testing_support::LoadStore("a");
    Ready();
    chest.type = core::ChestType::red;
    chest.chestName = "TestChest";
    chest.minGold = 10;
    chest.maxGold = 20;
    chest.itemsMap = &catalogue;
    // Seeded last, after the rest of the setup, so that a test's first roll starts exactly at seed
    // 7.
    engine::Random::InitState(7);
  }
  // Gives the first entry of that quality, or null when the reward has none.
  const core::Item* Quality(const shop::ChestReward& reward, core::ItemQuality quality) {
    for (const auto& entry : reward.items) {
      if (entry.item->itemQuality == quality) return entry.item;
    }
    return nullptr;
  }

  // Declared before the chest that points to it, so it is destroyed after the chest.
  core::ItemsMap catalogue;
  core::Chest chest;
};

TEST_F(ChestRolls, WithNoHeroYetTheFifteenthRedChestGivesAFreeEpicHero) {
  // The counter reads 13 after the first chest and 0 after the fourteenth; the chest opened at 0
  // gives the hero and leaves -1, which marks the countdown as over.
  for (int opened = 1; opened <= 14; ++opened) {
    const auto reward = ChestRewardGenerator::GenerateReward(chest);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->newHero, nullptr);
    EXPECT_EQ(NetworkPrefs::GetInt("ChestsForFirstHero"), 14 - opened);
  }
  const auto fifteenth = ChestRewardGenerator::GenerateReward(chest);
  ASSERT_TRUE(fifteenth);
  ASSERT_NE(fifteenth->newHero, nullptr);
  EXPECT_EQ(fifteenth->newHero->heroName, "tkNinja");  // the event hero is never free
  ASSERT_FALSE(fifteenth->heroesParts.empty());
  EXPECT_EQ(fifteenth->heroesParts.front().second, 10);
  EXPECT_EQ(NetworkPrefs::GetInt("ChestsForFirstHero"), -1);
  EXPECT_EQ(ChestRewardGenerator::GetOpenedToHeroCount(chest), 15);  // the chest's own counters do not move
  EXPECT_EQ(ChestRewardGenerator::GetDroppedHeroCount(chest), 0);
  // At -1 the countdown does not start again, so the next chest brings no free hero.
  const auto sixteenth = ChestRewardGenerator::GenerateReward(chest);
  EXPECT_EQ(sixteenth->newHero, nullptr);
}

TEST_F(ChestRolls, TheDrawsComeInTheirOrderFromTheSharedGenerator) {
  chest.type = core::ChestType::green;
  chest.extraRareChance = 0.5f;
  // Replays the documented order: gold, hero roll, item count, then per item a quality and a pick.
  engine::Rng replay(7);
  // The upper bound is exclusive, so 21 lets maxGold, 20, come up.
  const int gold = replay.Range(10, 21);
  // The value is unused but must still be drawn; without it each later draw would be off by one.
  replay.value();  // hero roll, no tier taken
  const bool two = replay.value() > 0.25f;
  std::vector<int> expected;
  for (int i = 0; i < (two ? 2 : 1); ++i) {
    const bool rare = 0.5f >= replay.value();
    // IDs 1 and 2 are the commons, 3 and 4 the rares: a rare with a pick of 1 is 3 + 1 = 4.
    expected.push_back((rare ? 3 : 1) + replay.Range(0, 2));
  }
  const auto reward = ChestRewardGenerator::GenerateReward(chest);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->gold, gold);
  std::vector<int> got;
  for (const auto& entry : reward->items) {
    for (int n = 0; n < entry.count; ++n) got.push_back(entry.item->ID);
  }
  if (expected.size() == 2 && expected[0] == expected[1]) {
    ASSERT_EQ(reward->items.size(), 1u);  // one item twice is one entry of count 2
  }
  EXPECT_EQ(got, expected);
  // Equal end states show that the roll drew exactly as many values as the replay, with none left
  // over.
  EXPECT_EQ(engine::Random::state(), replay.state());
}

TEST_F(ChestRolls, GuaranteesGiveTheirQualityAndResetTheirCounters) {
  chest.type = core::ChestType::green;
  chest.guarantedItemQuality = core::ItemQuality::epic;
  chest.guarantedItemChestOpenCount = 3;
  chest.guarantedHeroChestOpenCount = 2;
  // Close enough to zero that the hero is left to the guarantee on the second opening.
  chest.heroRareDropChance = 0.0001f;
  for (int opened = 1; opened <= 3; ++opened) {
    SCOPED_TRACE(opened);
    const auto reward = ChestRewardGenerator::GenerateReward(chest);
    ASSERT_TRUE(reward);
    EXPECT_EQ(Quality(*reward, core::ItemQuality::epic) != nullptr, opened == 3);
    // Runs 1, 2, then 0: the opening that pays the guarantee also restarts its count.
    EXPECT_EQ(ChestRewardGenerator::GetChestOpenCount(chest), opened == 3 ? 0 : opened);
    // The second opening is a guaranteed hero one: the epic tier has tkNinja.
    EXPECT_EQ(reward->newHero != nullptr, opened == 2);
  }
  EXPECT_EQ(ChestRewardGenerator::GetDroppedHeroCount(chest), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("ChestsForFirstHero"), -1);  // any hero drop ends the countdown
}

TEST_F(ChestRolls, AnItemOfAQualityWithNoCandidateFailsTheRollAndMovesNoCounter) {
  chest.type = core::ChestType::green;
  chest.guarantedItemQuality = core::ItemQuality::gold;
  // Due on the very first opening, while the catalogue below holds one common item and nothing
  // gold.
  chest.guarantedItemChestOpenCount = 1;
  core::ItemsMap commonsOnly({MakeItem(1, core::ItemQuality::common)});
  chest.itemsMap = &commonsOnly;
  EXPECT_FALSE(ChestRewardGenerator::GenerateReward(chest));
  // None of these keys existed before the roll, so finding one would mean a counter was written
  // before the roll was known to succeed.
  for (const char* key : {"TestChest_opens", "TestChest_toHeroOpens", "ChestsForFirstHero"}) {
    EXPECT_FALSE(NetworkPrefs::HasKey(key)) << key;
  }
}

TEST_F(ChestRolls, ARedChestCountsDownToItsEpicItemAndTheChestLevelOnlyRises) {
  chest.heroPartChance = 0;
  // Ends the first-hero countdown beforehand, so that only the epic item's countdown is at work.
  NetworkPrefs::SetInt("ChestsForFirstHero", -1);
  // Zero means the item is due on this opening; like the hero countdown, it then goes to -1.
  NetworkPrefs::SetInt("RedChestsForEpicItem", 0);
  const auto reward = ChestRewardGenerator::GenerateReward(chest);
  ASSERT_TRUE(reward);
  EXPECT_NE(Quality(*reward, core::ItemQuality::epic), nullptr);
  EXPECT_EQ(NetworkPrefs::GetInt("RedChestsForEpicItem"), -1);

  ChestRewardGenerator::SetChestLevel(3);
  // Setting a lower level is ignored, so 3 stands.
  ChestRewardGenerator::SetChestLevel(1);
  EXPECT_EQ(ChestRewardGenerator::GetChestLevel(), 3);
}

TEST(ChestData, EveryShippedChestReadsAndAnUnknownNameIsNone) {
  for (const char* name : {"SilverChest", "GoldChest", "commonCrystalChest", "rareCrystalChest", "epicCrystalChest",
                           "AsdChest", "freeRewardChest", "TokensChest", "GoldTokensChest", "FirstChest"}) {
    const core::Chest* chest = core::Chest::Get(name);
    ASSERT_NE(chest, nullptr) << name;
    EXPECT_EQ(chest->chestName, name);
  }
  EXPECT_EQ(core::Chest::Get("NoSuchChest"), nullptr);
  // A name containing a relative path is treated like an unknown one.
  EXPECT_EQ(core::Chest::Get("../items/ItemsMap"), nullptr);
  EXPECT_EQ(core::Chest::Get("FirstChest")->items.size(), 2u);
}

}  // namespace
