/*
 * Checks the offer documents that go out with the game against the code that reads them. The
 * pop-up configuration is walked as raw JSON and then read through a controller, so that the
 * number of entries kept can be compared with the number counted by hand. The pack files get the
 * same treatment: what the loader keeps is compared with the raw document. A last test feeds the
 * pack reader a document made here, to pin down what it leaves out.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "src/core/data/Chest.h"
#include "src/offers/OfferPacks.h"
#include "src/offers/PopUpOfferType.h"
#include "src/offers/PopUpOffersController.h"
#include "tests/offers/OffersFixture.h"

namespace {

using engine::Json;

struct ShippedOffers : testing_support::OffersFixture {};

TEST_F(ShippedOffers, EachVariantOfTheOffersDocumentNamesEveryKindAndReadsWhole) {
  const Json document = engine::DataAssets::LoadJson("server/offersConfig.json");
  ASSERT_TRUE(document.contains("configs"));
  // The loop below runs to a fixed 2, so a different number of variants has to stop the test here.
  ASSERT_EQ(document["configs"].size(), 2u);
  for (std::size_t index = 0; index < 2; ++index) {
    const Json& variant = document["configs"][index];
    std::set<offers::PopUpOfferType> kinds;
    std::size_t active = 0;
    bool blocks = false;
    for (const auto& [name, entry] : variant.items()) {
      const std::optional<offers::PopUpOfferType> kind = offers::ParsePopUpOfferType(name);
      // A name that is no known kind gives an empty optional, so the test stops before it is
      // dereferenced.
      ASSERT_TRUE(kind) << name;
      kinds.insert(*kind);
      // A missing flag counts as 0, and only exactly 1 is active; a value such as 2 is not
      // counted.
      if (entry.value("isActive", 0) == 1) ++active;
      for (const char* field : {"place", "priority", "gameDayNumber", "gameLaunchNumber", "duration"}) {
        EXPECT_TRUE(entry.contains(field)) << name << " " << field;
      }
      if (entry.contains("blockOffer")) {
        blocks = true;
        // A blocker is named by its key, which must be an entry of the same variant.
        EXPECT_TRUE(variant.contains(entry["blockOffer"].get<std::string>())) << name;
      }
    }
    EXPECT_EQ(kinds.size(), 13u) << index;  // every kind but none
    EXPECT_FALSE(kinds.contains(offers::PopUpOfferType::none));
    // At least one entry has a blocker, otherwise the blocker check above would pass without
    // checking anything.
    EXPECT_TRUE(blocks) << index;

    // Every active entry is kept when the variant is read.
    Json chosen = document;
    // Without a test date the account draws no variant, so the default index set next decides
    // which one is read.
    chosen.erase("testDate");
    chosen["defaultConfig"] = index;
    offers::PopUpOffersController& controller =
        engine::GameObject::Create("PopUps").AddComponent<offers::PopUpOffersController>();
    controller.Read(chosen.dump());
    EXPECT_EQ(controller.offersData().size(), active) << index;
    engine::Destroy(controller.gameObject());
    world.Step();
  }
}

TEST_F(ShippedOffers, ThePacksKeepEveryAuthoredRewardAndNameChestsThatExist) {
  struct Case {
    const char* path;
    std::size_t packs;
    bool firstFree;
    bool allPacksPrice;
  };
  const Case cases[] = {{"rewards/ProgressiveOffer.json", 4, true, false},
                        {"rewards/ThreeInOneOffer.json", 3, false, true}};
  for (const Case& c : cases) {
    const offers::OfferPacksConfig config = offers::LoadOfferPacks(c.path);
    const Json raw = engine::DataAssets::LoadJson(c.path);
    // Stops here on a wrong count, because the first pack is indexed below and the raw packs are
    // matched by position.
    ASSERT_EQ(config.offers.size(), c.packs) << c.path;
    EXPECT_GT(config.durationDays, 0) << c.path;
    EXPECT_FALSE(config.buttonIcon.empty()) << c.path;
    EXPECT_EQ(config.offers[0].isFree, c.firstFree) << c.path;
    EXPECT_EQ(config.allPacksPrice.has_value(), c.allPacksPrice) << c.path;
    for (std::size_t i = 0; i < config.offers.size(); ++i) {
      // The loader drops rewards it cannot grant, so an equal count means that none of the
      // authored ones was lost.
      EXPECT_EQ(config.offers[i].rewards.size(), raw["offers"][i]["rewards"].size()) << c.path << " " << i;
      for (const items::Reward& reward : config.offers[i].rewards) {
        if (reward.rewardType == core::RewardType::chest) EXPECT_NE(core::Chest::Get(reward.chest), nullptr);
      }
    }
  }
}

// Of the ten rewards in the first pack three stay: gold, ingots and the chest that has a name. The
// chest without a name and the crystals with count 0 go, as do the hero, skin, parts, item and
// pickaxes. Of the four packs only the one priced "no tier" goes.
TEST(OfferPacksReading, RewardsThePacksCannotGrantAndPacksWithoutAPriceAreLeftOut) {
  const Json document = Json::parse(R"({
    "durationDays": 2,
    "offers": [
      {"price": "special_offer_2", "rewards": [
        {"rewardType": "gold", "count": 10}, {"rewardType": "hero", "heroName": "a", "count": 1},
        {"rewardType": "heroSkin", "count": 1}, {"rewardType": "heroParts", "count": 5},
        {"rewardType": "item", "count": 1}, {"rewardType": "pickaxes", "count": 3},
        {"rewardType": "chest", "count": 1}, {"rewardType": "crystals", "count": 0},
        {"rewardType": "ingots", "count": 7}, {"rewardType": "chest", "chest": "GoldChest", "count": 2}]},
      {"price": "no tier", "rewards": [{"rewardType": "gold", "count": 10}]},
      {"price": 4.99, "rewards": []},
      {"isFree": true, "rewards": [{"rewardType": "crystals", "count": 1}]}
    ]})");
  const offers::OfferPacksConfig config = offers::ReadOfferPacks(document, "test");
  ASSERT_EQ(config.offers.size(), 3u);
  std::vector<core::RewardType> kept;
  for (const items::Reward& reward : config.offers[0].rewards) kept.push_back(reward.rewardType);
  EXPECT_EQ(kept, (std::vector<core::RewardType>{core::RewardType::gold, core::RewardType::ingots,
                                                 core::RewardType::chest}));
  EXPECT_EQ(config.offers[0].price, shop::SpecialOfferType::special_offer_2);
  // The pack before this one in the document was dropped, so index 1 is the pack priced 4.99; a
  // number is matched to its tier just as a tier name is.
  EXPECT_EQ(config.offers[1].price, shop::SpecialOfferType::special_offer_4);
  EXPECT_TRUE(config.offers[2].isFree);
  // A document of the wrong shape, or one without offers, gives an empty configuration and does
  // not throw.
  EXPECT_TRUE(offers::ReadOfferPacks(Json::array(), "test").offers.empty());
  EXPECT_TRUE(offers::ReadOfferPacks(Json::object(), "test").offers.empty());
}

}  // namespace
