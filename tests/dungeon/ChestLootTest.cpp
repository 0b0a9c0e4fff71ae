/*
 * Checks how ChestLoot::Roll turns a chest's tables into a flat list of pickup names. SmallChest
 * gives a chest whose rows are certain, so with chances of 0 or 1 the first test can compare whole
 * lists whatever the seed. The second test puts weighted rows in one slot, draws many times from
 * one seeded Rng and compares the counts with the expected shares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Rng.h"
#include "src/dungeon/objects/ChestLoot.h"

namespace {

using dungeon::ChestLoot;
using dungeon::HeroesLoot;
using dungeon::LootSlot;

mobs::Loot ChestRow(const char* pickup, int count, float chance) { return mobs::Loot{pickup, count, chance}; }

// Three one-row slots (A, B x2, C), a token row and the mage's own row; each case sets the chances.
ChestLoot SmallChest(float second, float third, float token, float hero, float scheme) {
  ChestLoot chest;
  chest.name = "Small";
  chest.slots = {LootSlot{{ChestRow("A", 1, 1.0f)}, true}, LootSlot{{ChestRow("B", 2, 1.0f)}, true}, LootSlot{{ChestRow("C", 1, 1.0f)}, true}};
  chest.secondItemSpawnChance = second;
  chest.thirdItemSpawnChance = third;
  chest.tokensSlots = {ChestRow("SimpleToken", 3, token)};
  chest.heroLootChance = hero;
  chest.heroesLoot = {HeroesLoot{"tkMage", {ChestRow("SpellBookPickup", 1, 1.0f)}}};
  chest.hasSchemes = true;
  chest.schemeDropChance = scheme;
  chest.schemesAndTomes = {"SchemePickup"};
  chest.lootForPerk = LootSlot{{ChestRow("GoldRunePickup", 1, 1.0f)}, true};
  return chest;
}

struct ChestRollCase {
  const char* what;
  ChestLoot chest;
  ChestLoot::Opener opener;
  std::vector<std::string> expected;
};

TEST(ChestLootRoll, SlotsFollowTheirChancesInOrderAndTheExtrasTheirOwn) {
  const ChestRollCase cases[] = {
      {"first slot only", SmallChest(0, 0, 0, 0, 0), {"tkMage"}, {"A"}},
      {"third needs the second", SmallChest(0, 1, 0, 0, 0), {"tkMage"}, {"A"}},
      {"all three", SmallChest(1, 1, 0, 0, 0), {"tkMage"}, {"A", "B", "B", "C"}},
      {"second, not third", SmallChest(1, 0, 0, 0, 0), {"tkMage"}, {"A", "B", "B"}},
      {"tokens by count", SmallChest(0, 0, 1, 0, 0), {"tkMage"}, {"A", "SimpleToken", "SimpleToken", "SimpleToken"}},
      {"the hero's own loot", SmallChest(0, 0, 0, 1, 0), {"tkMage"}, {"A", "SpellBookPickup"}},
      {"another hero's loot is not ours", SmallChest(0, 0, 0, 1, 0), {"tkMonk"}, {"A"}},
      {"a scheme", SmallChest(0, 0, 0, 0, 1), {"tkMage"}, {"A", "SchemePickup"}},
      {"the perk's row", SmallChest(0, 0, 0, 0, 0), {"tkMage", true}, {"A", "GoldRunePickup"}},
  };
  for (const ChestRollCase& c : cases) {
    // A fresh Rng for each case, so reordering or adding cases can't shift another case's draws.
    engine::Rng rng(7);
    EXPECT_EQ(c.chest.Roll(c.opener, rng), c.expected) << c.what;
  }
}

TEST(ChestLootRoll, ASlotDrawsOneRowByWeightAndCanLeaveScrollsOut) {
  ChestLoot chest;
  // With scrolls left out, the 0.9 row drops out and HealRune wins in spite of its 0.1. The row of
  // weight 0 must not come up in either half of the test.
  chest.slots = {LootSlot{{ChestRow("ScrollOfFirePickup", 1, 0.9f), ChestRow("HealRune", 1, 0.1f), ChestRow("Never", 1, 0.0f)}, false}};
  chest.secondItemSpawnChance = 0;
  engine::Rng rng(11);
  for (int n = 0; n < 200; ++n) EXPECT_EQ(chest.Roll({"tkMage"}, rng), std::vector<std::string>{"HealRune"});

  chest.slots[0].useScrolls = true;
  int scrolls = 0;
  for (int n = 0; n < 1000; ++n) {
    const std::vector<std::string> got = chest.Roll({"tkMage"}, rng);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0], "Never");
    scrolls += got[0] == "ScrollOfFirePickup" ? 1 : 0;
  }
  // 1000 draws at 0.9 / (0.9 + 0.1) give 900 on average; the standard deviation is about 9.5, so
  // 60 is a wide margin.
  EXPECT_NEAR(scrolls, 900, 60);

  // Scrolls at all on allScrollChance: the slot that allows them gives them about half as often,
  // and the perk's row follows the same draw.
  chest.allScrollChance = 0.5f;
  // The gold row's tiny weight keeps ice near certain while scrolls are allowed, and it is the row
  // left to draw when they are not, so the result still has two entries.
  chest.lootForPerk = LootSlot{{ChestRow("ScrollOfIcePickup", 1, 1.0f), ChestRow("GoldRunePickup", 1, 0.0001f)}, true};
  int fire = 0, ice = 0;
  for (int n = 0; n < 1000; ++n) {
    const std::vector<std::string> got = chest.Roll({"tkMage", true}, rng);
    ASSERT_EQ(got.size(), 2u);
    fire += got[0] == "ScrollOfFirePickup" ? 1 : 0;
    ice += got[1] == "ScrollOfIcePickup" ? 1 : 0;
    if (got[0] == "ScrollOfFirePickup") EXPECT_EQ(got[1], "ScrollOfIcePickup") << "one draw decides both";
  }
  // 1000 x 0.5 x 0.9 is 450 for fire; ice has almost no rival in its row, so 1000 x 0.5 is 500.
  EXPECT_NEAR(fire, 450, 60);
  EXPECT_NEAR(ice, 500, 60);
}

}  // namespace
