/*
 * Checks that lookups in the account level table count from zero and that levels past the end use
 * the last entry.
 */
#include <gtest/gtest.h>

#include "src/core/data/AccountLevelData.h"

namespace {

TEST(AccountLevelData, LookupsClampToTheLastLevel) {
  core::AccountLevelData data;
  for (int exp : {100, 200, 300}) data.list.push_back(core::AccountProgressData{exp, {}});
  data.list[2].reward.gold = 50;
  EXPECT_EQ(data.GetProgress(1), 200);
  EXPECT_EQ(data.GetProgress(7), 300);
  EXPECT_EQ(data.Item(9).reward.gold, 50);
  EXPECT_FALSE(data.IsLastLevel(2));
  // Three entries make 3 the first level past the table, while GetLastLevel returns the last
  // index, 2.
  EXPECT_TRUE(data.IsLastLevel(3));
  EXPECT_EQ(data.GetLastLevel(), 2);
}

}  // namespace
