/*
 * Checks how the ifrit's item packs are sized, priced and drawn, without opening a window.
 * IfritCatalogue builds small sets of items whose one upgrade step asks a chosen number of copies.
 * The first two tests ask IfritOfferRules directly for counts and costs; the later ones fill
 * IfritOfferInputs and call DrawIfritOffers under many seeds. The random state is set just before
 * each draw, so a failing seed can be repeated alone. Inputs and offers hold pointers to items, so
 * a catalogue must outlive both.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/data/ItemProgressData.h"
#include "src/core/data/ItemProgressList.h"
#include "src/ui/npc/IfritOffers.h"
#include "tests/support/TestWorld.h"

namespace {

using core::ItemQuality;
using ui::IfritOfferRules;

// Items whose only upgrade step needs `need` copies beyond the one owned.
struct IfritCatalogue {
  // Stores need + 1 as the step's count: with one copy owned, need 6 makes a step of 7, and need
  // -1 a step of 0 that is already reached. The returned reference and the item's progress pointer
  // hold only while neither vector reallocates.
  core::Item& Add(int id, ItemQuality quality, int need, int world = 1) {
    core::ItemProgressList& list = progress.emplace_back();
    core::ItemProgressData step;
    step.itemsCount = need + 1;
    list.data.push_back(step);
    core::Item& item = items.emplace_back();
    item.ID = id;
    item.itemQuality = quality;
    item.level = world;
    item.progress = &list;
    return item;
  }
  // The pointers lead into this catalogue, so take them after the last Add and drop them before it
  // dies.
  std::vector<const core::Item*> All() const {
    std::vector<const core::Item*> all;
    for (const core::Item& item : items) all.push_back(&item);
    return all;
  }
  // A 33rd list would move the others and leave the items' progress pointers dangling. A copied
  // catalogue would still point to the lists of the first one.
  std::vector<core::ItemProgressList> progress = [] {
    std::vector<core::ItemProgressList> v;
    v.reserve(32);  // the items point into it
    return v;
  }();
  // Tests keep references from Add while adding more items; the reserved room keeps them valid.
  std::vector<core::Item> items = [] {
    std::vector<core::Item> v;
    v.reserve(32);
    return v;
  }();
};

// The draws run on a client's random state.
struct IfritOffers : ::testing::Test {
  testing_support::TestWorld world;
  // Must follow world, since members are built in order of declaration and this one takes its
  // client.
  engine::ContextScope scope{world.client(0)};
};

// The missing copies are raised to the next rung, and never below a floor set by quality: 5 for an
// epic, 10 for a rare, 20 for a common. An epic missing 6 gets 10, a common missing 21 gets 40,
// and an epic missing 1234 gets exactly 1234.
TEST_F(IfritOffers, PackCountsClimbTheLadderWithTheFloorsOfCommonsAndRares) {
  const IfritOfferRules& rules = IfritOfferRules::Get();
  struct Case {
    ItemQuality quality;
    int need;
    int count;
  };
  const Case cases[] = {
      {ItemQuality::epic, 0, 5},     {ItemQuality::epic, 6, 10},      {ItemQuality::epic, 41, 50},
      {ItemQuality::epic, 1000, 1000}, {ItemQuality::epic, 1234, 1234}, {ItemQuality::rare, 0, 10},
      {ItemQuality::rare, 11, 20},   {ItemQuality::common, 0, 20},    {ItemQuality::common, 3, 20},
      {ItemQuality::common, 21, 40},
  };
  for (const Case& c : cases) {
    IfritCatalogue catalogue;
    const core::Item& item = catalogue.Add(1, c.quality, c.need);
    SCOPED_TRACE(c.need);
    EXPECT_EQ(rules.PackCount(item, 1), c.count);
  }
  IfritCatalogue done;
  core::Item& reached = done.Add(2, ItemQuality::rare, -1);
  EXPECT_EQ(rules.PackCount(reached, 1), std::nullopt) << "every step reached: no pack";
  reached.progress = nullptr;
  EXPECT_EQ(rules.PackCount(reached, 1), std::nullopt);
}

// The last argument is the drawn number that picks the discount: 0 and 4 take 40 % off, 5 and 39
// take 30 %, 40 and above 25 %. It is the discount that is rounded up, not the price: 60 % of 21
// is 12.6, yet the pack costs 12.
TEST_F(IfritOffers, PricesTakeTheDrawnDiscountRoundedUp) {
  const IfritOfferRules& rules = IfritOfferRules::Get();
  IfritCatalogue catalogue;
  const core::Item& common = catalogue.Add(1, ItemQuality::common, 0);
  const core::Item& rare = catalogue.Add(2, ItemQuality::rare, 0);
  const core::Item& epic = catalogue.Add(3, ItemQuality::epic, 0);
  const core::Item& gold = catalogue.Add(4, ItemQuality::gold, 0);
  EXPECT_EQ(rules.PackCost(common, 21, 0), 12);    // 21 - ceil(8.4)
  EXPECT_EQ(rules.PackCost(common, 21, 4), 12);
  EXPECT_EQ(rules.PackCost(common, 21, 5), 14);    // 21 - ceil(6.3)
  EXPECT_EQ(rules.PackCost(common, 21, 39), 14);
  EXPECT_EQ(rules.PackCost(common, 21, 40), 15);   // 21 - ceil(5.25)
  // Ten rares at 10 each are 100, less 25.
  EXPECT_EQ(rules.PackCost(rare, 10, 99), 75);
  // Five epics at 100 each are 500, less 125.
  EXPECT_EQ(rules.PackCost(epic, 5, 50), 375);
  EXPECT_EQ(rules.PackCost(gold, 5, 50), 0);
}

TEST_F(IfritOffers, TheDrawNeverOffersAPackWithoutWeightOrPrice) {
  IfritCatalogue catalogue;
  // Owned gold items weigh nothing and cost nothing; one common pack is all the draw may take.
  const core::Item& gold = catalogue.Add(1, ItemQuality::gold, 0);
  const core::Item& gold2 = catalogue.Add(2, ItemQuality::legendary, 0);
  const core::Item& common = catalogue.Add(3, ItemQuality::common, 0);
  ui::IfritOfferInputs inputs;
  inputs.owned = {{&gold, 0}, {&gold2, -1}, {&common, 0}};
  inputs.canShowAds = false;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<items::OfferItemsPack> offers = ui::DrawIfritOffers(IfritOfferRules::Get(), inputs);
    // Stops the test here, because the next lines read offers[0].
    ASSERT_EQ(offers.size(), 1u) << "seed " << seed;
    EXPECT_EQ(offers[0].item, &common);
    EXPECT_GT(offers[0].cost, 0);
  }
}

// Each seed is drawn twice from the same state; the items are compared by address, the costs by
// value.
TEST_F(IfritOffers, ASeededDrawGivesTheSameOffersAndTheAdvertisementIsSecondForTwoThousandGold) {
  IfritCatalogue catalogue;
  const core::Item& ownedEpic = catalogue.Add(1, ItemQuality::epic, 0);
  catalogue.Add(2, ItemQuality::common, 30);
  catalogue.Add(3, ItemQuality::rare, 3);
  catalogue.Add(4, ItemQuality::epic, 7, 9);  // beyond the world reached and not owned
  ui::IfritOfferInputs inputs;
  inputs.owned = {{&ownedEpic, 0}};
  inputs.unlocked = catalogue.All();
  inputs.worldNumber = 2;
  int adsOffers = 0;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<items::OfferItemsPack> first = ui::DrawIfritOffers(IfritOfferRules::Get(), inputs);
    engine::Random::InitState(seed);
    const std::vector<items::OfferItemsPack> again = ui::DrawIfritOffers(IfritOfferRules::Get(), inputs);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(again.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      const items::OfferItemsPack& pack = first[i];
      EXPECT_EQ(pack.item, again[i].item);
      EXPECT_EQ(pack.cost, again[i].cost);
      EXPECT_NE(pack.item->ID, 4) << "an item of a world not reached";
      EXPECT_EQ(pack.goldAds, 2000);
      EXPECT_GT(pack.cost, 0);
      if (pack.item->itemQuality == ItemQuality::common) EXPECT_GE(pack.count, 20);
      if (pack.item->itemQuality == ItemQuality::rare) EXPECT_GE(pack.count, 10);
    }
    EXPECT_FALSE(first[0].isADSReward) << "the advertisement is never the first offer";
    adsOffers += first[1].isADSReward ? 1 : 0;
  }
  // The advertisement must turn up for some seeds and stay away for others, so neither 0 nor 60
  // will do.
  EXPECT_GT(adsOffers, 0);
  EXPECT_LT(adsOffers, 60);
  // A lone common that needs 30 more copies: every offer is its pack of 40, at 60, 70 or 75 % of 40.
  IfritCatalogue lone;
  lone.Add(5, ItemQuality::common, 30);
  ui::IfritOfferInputs only;
  only.unlocked = lone.All();
  only.canShowAds = false;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<items::OfferItemsPack> offers = ui::DrawIfritOffers(IfritOfferRules::Get(), only);
    ASSERT_EQ(offers.size(), 2u) << "two of its four drawn packs";
    for (const items::OfferItemsPack& pack : offers) {
      EXPECT_EQ(pack.count, 40);
      EXPECT_EQ(pack.weight, 10);
      // The discounts on 40 are 16, 12 and 10, whole numbers that need no rounding.
      EXPECT_TRUE(pack.cost == 24 || pack.cost == 28 || pack.cost == 30) << pack.cost;
    }
  }
  // The same inputs as in the first loop, so only the switched-off advertisements can make the
  // difference.
  inputs.canShowAds = false;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    for (const items::OfferItemsPack& pack : ui::DrawIfritOffers(IfritOfferRules::Get(), inputs)) {
      EXPECT_FALSE(pack.isADSReward) << "no advertisements on the device";
    }
  }
}

}  // namespace
