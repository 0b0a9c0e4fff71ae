/*
 * Checks the daily rewards week in two ways: the shipped week through DailyRewardsData::Get, and
 * weeks built in memory through FromData, which has to throw DataError for a week it cannot use.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "src/core/data/Chest.h"
#include "src/shop/DailyRewardsData.h"

namespace {

// The shipped week: seven days, each a chest that reads and has a name to show.
TEST(DailyRewardsData, TheShippedWeekIsSevenChestsThatRead) {
  engine::Context context;
  engine::ContextScope scope(context);
  const shop::DailyRewardsData& week = shop::DailyRewardsData::Get();
  ASSERT_EQ(week.rewards.size(), 7u);
  for (const items::Reward& day : week.rewards) {
    // The kind is asserted first, as the chest is only looked up for a chest reward.
    ASSERT_EQ(day.rewardType, core::RewardType::chest);
    const core::Chest* chest = core::Chest::Get(day.chest);
    ASSERT_NE(chest, nullptr) << day.chest;
    EXPECT_FALSE(chest->chestNameLocalization.empty()) << day.chest;
  }
}

TEST(DailyRewardsData, AWeekTheGameCannotUseFailsTheFile) {
  const engine::Json chest = {{"rewardType", "chest"}, {"chest", "SilverChest"}};
  struct Case {
    const char* name;
    engine::Json last;  // the seventh day
    bool reads;
  };
  // A hero also reads, so having only chests is a rule for the shipped week and not for the
  // reader.
  const Case cases[] = {
      {"a chest", chest, true},
      {"a hero", {{"rewardType", "hero"}, {"heroName", "tkAlchemist"}}, true},
      {"gold", {{"rewardType", "gold"}, {"count", 10}}, false},
      {"a chest of no file", {{"rewardType", "chest"}, {"chest", "NoSuchChest"}}, false},
      {"a kind of no name", {{"rewardType", "castle"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Json rewards = engine::Json::array();
    // Six good days come first, so the seventh alone decides the result.
    for (int i = 0; i < 6; ++i) rewards.push_back(chest);
    rewards.push_back(c.last);
    const engine::Json doc = {{"rewards", rewards}};
    const engine::DataReader reader(doc, "week.json");
    if (c.reads) {
      EXPECT_NO_THROW(shop::DailyRewardsData::FromData(reader));
    } else {
      EXPECT_THROW(shop::DailyRewardsData::FromData(reader), engine::DataError);
    }
  }
  // Six good days with no seventh have to fail on the count alone.
  engine::Json six = engine::Json::array();
  for (int i = 0; i < 6; ++i) six.push_back(chest);
  const engine::Json shortWeek = {{"rewards", six}};
  EXPECT_THROW(shop::DailyRewardsData::FromData(engine::DataReader(shortWeek, "week.json")), engine::DataError);
}

}  // namespace
