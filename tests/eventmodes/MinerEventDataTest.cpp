/*
 * Checks how a miner week is changed in memory, saved as JSON and read back. Changes go through
 * the week's methods or straight into its fields; GetJsonForSave turns the state into a document,
 * and SetProgressData applies such a document whole or leaves the week as it was. The document
 * holds the layout of the current level alone, so earlier levels come back claimed and empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/EventData.h"
#include "src/eventmodes/miner/RewardsConfig.h"
#include "tests/eventmodes/MinerFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;
using eventmodes::miner::EventData;
using eventmodes::miner::GemType;
using miner_fixture::ScriptedSource;

struct MinerEventData : ::testing::Test {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const eventmodes::miner::EventConfig config = miner_fixture::SmallConfig();

  // A week under way: level 1 with an opened cell and a collected gem, a quest claimed, a leveled
  // quest at its second level, a pack bought and an advert spent.
  EventData PlayedWeek() {
    EventData week(config);
    week.eventNumber = 5;
    // The source answers 2, then 1, and repeats 1 once the list has run out, so the layouts of
    // both levels are the same in each run.
    ScriptedSource random({2, 1});
    week.levelsData[0].GenerateField(random);
    week.levelsData[0].isClaimed = true;
    week.SetNextLevel(random);
    week.OpenCell(3);
    week.OpenCell(3);
    week.CollectGem(1);
    week.AddPickaxes(4);
    week.StartEventShowed();
    week.quests.GenerateQuests();
    week.quests.questsList[0].isComplete = true;
    week.quests.questsList[1].AddExperience(40);
    week.weeklyQuests.GenerateQuests();
    // On a leveled quest this moves level 0 to level 1 instead of ending it. The 3 added next
    // count toward the second level, which asks for 10.
    week.weeklyQuests.questsList[0].SetComplete();
    week.weeklyQuests.questsList[0].AddExperience(3);
    week.OnPackPurchased(1);
    // Three calls use up the fresh count of 3. The last one sets the return time a day ahead,
    // which keeps the count at 0 when the document is read back soon after.
    for (int i = 0; i < 3; ++i) week.OnAdsPackCollected();
    week.OnDailyRewardCollected();
    return week;
  }
};

TEST_F(MinerEventData, AStoredWeekReadsBackToTheSameDocument) {
  const std::string stored = PlayedWeek().GetJsonForSave();
  EventData restored(config);
  restored.eventNumber = 5;
  ASSERT_TRUE(restored.SetProgressData(Json::parse(stored)));
  EXPECT_EQ(restored.GetJsonForSave(), stored);
  EXPECT_EQ(restored.level, 1);
  EXPECT_TRUE(restored.levelsData[0].isClaimed);
  EXPECT_TRUE(restored.levelsData[1].IsCellOpened(3));
  EXPECT_EQ(restored.levelsData[1].openedCells.size(), 1u) << "a cell is opened once";
  EXPECT_TRUE(restored.levelsData[1].gemsData[1].isCollected);
  EXPECT_EQ(restored.weeklyQuests.questsList[0].level, 1);
  EXPECT_TRUE(restored.packsData.IsPackPurchased(1));
  EXPECT_EQ(restored.packsData.adsCount, 0) << "spent until tomorrow";
  const Json claimed = Json::parse(stored)["quests"]["list"][0];
  EXPECT_EQ(claimed.size(), 2u) << claimed.dump();
  EXPECT_EQ(claimed["complete"], 1) << "a claimed quest keeps its kind and the flag only";
}

TEST_F(MinerEventData, AFreshWeekWritesEveryKeyInOrder) {
  EventData week(config);
  week.eventNumber = 3;
  const Json document = Json::parse(week.GetJsonForSave());
  std::vector<std::string> keys;
  // The expected keys are not in alphabetical order, so this also relies on Json keeping the order
  // in which keys were written.
  for (const auto& [key, value] : document.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"pickaxes", "packs", "dailyRewards", "dailyRewardTime", "startShowed", "shopData",
                                            "levelNumber", "eventNumber", "levelData", "quests", "weeklyQuests"}));
  EXPECT_EQ(document["pickaxes"], 3);
  EXPECT_EQ(document["packs"].dump(), R"({"adsCount":3,"adsTime":-62135596800,"parchasedPacks":[]})");
  EXPECT_EQ(document["dailyRewards"], 0);
  EXPECT_EQ(document["dailyRewardTime"], -62135596800);
  EXPECT_EQ(document["startShowed"], 0);
  EXPECT_EQ(document["shopData"].dump(), R"({"ADcount":2,"ADRefreshTime":-62135596800})");
  EXPECT_EQ(document["levelNumber"], 0);
  EXPECT_EQ(document["eventNumber"], 3);
  EXPECT_EQ(document["levelData"].dump(), R"({"isClaimed":0,"openedCells":[],"gemsData":[]})");
}

TEST_F(MinerEventData, ALevelNumberRestoresTheEarlierLevelsClaimedAndTheLaterOnesFresh) {
  EventData week(config);
  ASSERT_TRUE(week.SetProgressData(Json::parse(R"({"levelNumber": 2, "eventNumber": 0, "levelData":
      {"isClaimed": 0, "openedCells": [5, 9], "gemsData": [{"gemID": 3, "cells": [0, 1, 4, 5], "isCollected": 1},
                                                         {"gemID": 0, "cells": [9, 13], "isCollected": 0}]}})")));
  ASSERT_EQ(week.levelsData.size(), 4u);
  for (int l : {0, 1}) {
    EXPECT_TRUE(week.levelsData[l].isClaimed) << l;
    EXPECT_TRUE(week.levelsData[l].gemsData.empty() && week.levelsData[l].openedCells.empty()) << l;
  }
  const auto* current = week.GetCurrentData();
  ASSERT_EQ(current, &week.levelsData[2]);
  EXPECT_FALSE(current->isClaimed);
  EXPECT_EQ(current->openedCells, (std::vector<int>{5, 9}));
  ASSERT_EQ(current->gemsData.size(), 2u);
  // Type value 3 is the 2x2, while the level holds two gems, so 3 taken as an index would be out
  // of range.
  EXPECT_EQ(current->gemsData[0].config->type, GemType::size_2x2) << "gemID is the type's value, not an index";
  EXPECT_TRUE(current->gemsData[0].isCollected);
  EXPECT_FALSE(current->gemsData[0].IsHorizontal()) << "a square gem";
  // A cell is the first index times 4 plus the second: 9 is (2, 1) and 13 is (3, 1), so the gem
  // extends in the first index.
  EXPECT_FALSE(current->gemsData[1].IsHorizontal()) << "9, 13 lie along the first index";
  EXPECT_FALSE(week.levelsData[3].isClaimed);
  EXPECT_TRUE(week.levelsData[3].gemsData.empty());
}

TEST_F(MinerEventData, ADocumentThatCannotBeReadWholeChangesNothing) {
  // Several documents put a valid 7 pickaxes beside the bad part, so a reader that applied values
  // as it went would leave 7 instead of 3. The bounds follow SmallConfig: four levels end at index
  // 3 and a 4x4 board ends at cell 15, which makes level 4 and cell 16 the first values past the
  // end.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"a wrong type", R"({"pickaxes": "7", "levelNumber": 1})"},
      {"packs without adsCount", R"({"pickaxes": 7, "packs": {"adsTime": 0}})"},
      {"levelData without openedCells", R"({"pickaxes": 7, "levelData": {"gemsData": []}})"},
      {"a level past the configured ones", R"({"pickaxes": 7, "levelNumber": 4})"},
      {"a negative level", R"({"levelNumber": -1})"},
      {"a gem the level lacks", R"({"pickaxes": 7, "levelData": {"openedCells": [], "gemsData": [{"gemID": 4, "cells": [0], "isCollected": 0}]}})"},
      {"a gem off the board", R"({"levelData": {"openedCells": [], "gemsData": [{"gemID": 0, "cells": [15, 16], "isCollected": 0}]}})"},
      {"an opened cell off the board", R"({"levelData": {"openedCells": [-1], "gemsData": []}})"},
      {"quests without time", R"({"pickaxes": 7, "quests": {"list": []}})"},
      {"a time no date holds", R"({"dailyRewardTime": 999999999999999})"},
      {"no object", R"([1, 2])"},
  };
  for (const auto& [what, text] : cases) {
    EventData week(config);
    const std::string before = week.GetJsonForSave();
    testing_support::LogLines log;
    EXPECT_FALSE(week.SetProgressData(Json::parse(text))) << what;
    EXPECT_EQ(week.GetJsonForSave(), before) << what << ": nothing half-applied";
    EXPECT_TRUE(log.Has("The stored miner week is not used: miner_event_data")) << what;
  }
}

TEST_F(MinerEventData, StoredQuestsKeepTheirPoolsConfigurationAndDropUnknownKinds) {
  EventData week(config);
  // The times of 0 have passed, yet reading does not draw new quests. Stored entries are matched
  // by id with the pool and take their icon and target from the configuration.
  ASSERT_TRUE(week.SetProgressData(Json::parse(R"({"quests": {"time": 0, "list": [{"id": "collectGold", "value": 30},
      {"id": "learnPerks", "value": 2}, {"id": "killMobsTrials", "complete": 1}]},
      "weeklyQuests": {"time": 0, "list": [{"id": "killBossesTrialsAndExpedition", "value": 4, "level": 7}]}})")));
  ASSERT_EQ(week.quests.questsList.size(), 2u) << "learnPerks is no quest of the daily pool";
  EXPECT_EQ(week.quests.questsList[0].value, 30);
  EXPECT_EQ(week.quests.questsList[0].coinIcon, "MinerIcon");
  EXPECT_TRUE(week.quests.questsList[1].isComplete);
  EXPECT_EQ(week.quests.GetCompletedQuestsCount(), 1);
  // The levels ask for 5, 10 and 20, so level 7 is held at index 2 and gives 20.
  EXPECT_EQ(week.weeklyQuests.questsList[0].ConfigValue(), 20) << "a level past the last reads as the last";
  EXPECT_EQ(week.GetAllQuests().size(), 3u);
  EXPECT_EQ(week.GetAllQuests()[2], &week.weeklyQuests.questsList[0]) << "daily quests, then weekly";
}

TEST_F(MinerEventData, AdvertPacksCountDownAndComeBackOnceTheirTimeHasPassed) {
  // Read before the advert is collected, so the new return time cannot fall short of a day from
  // here. The extra 0.01 day in the upper bound allows 14.4 minutes for the run.
  const engine::DateTime now = core::TimeManager::GetUtcNow();
  struct Case {
    int adsCount;
    int left;
    bool timeSet;
  };
  // Going from 2 to 1 leaves the time unset; reaching 0 sets it. A call at 0 stays at 0 and does
  // not go negative.
  for (const Case& c : std::vector<Case>{{2, 1, false}, {1, 0, true}, {0, 0, true}}) {
    EventData week(config);
    week.packsData.adsCount = c.adsCount;
    week.OnAdsPackCollected();
    EXPECT_EQ(week.packsData.adsCount, c.left) << c.adsCount;
    if (c.timeSet) {
      EXPECT_GE(week.packsData.nextAds, now.AddDays(1)) << c.adsCount;
      EXPECT_LT(week.packsData.nextAds, now.AddDays(1.01)) << c.adsCount;
    } else {
      EXPECT_EQ(week.packsData.nextAds, engine::DateTime::MinValue) << c.adsCount;
    }
  }
  const auto restoredCount = [&](std::int64_t adsTime) {
    EventData week(config);
    const Json document{{"packs", {{"adsCount", 1}, {"adsTime", adsTime}}}};
    EXPECT_TRUE(week.SetProgressData(document));
    return week.packsData.adsCount;
  };
  EXPECT_EQ(restoredCount(now.ToUnixSeconds() - 60), 3) << "a passed time resets the count even above 0";
  EXPECT_EQ(restoredCount(now.ToUnixSeconds() + 3600), 1);
}

TEST_F(MinerEventData, LevelsClaimOnlyWithEveryGemCollected) {
  eventmodes::miner::EventLevelData level(config.levels[0], false);
  // A bare check that every gem is collected would hold for an empty list, so a level not yet laid
  // out needs its own refusal.
  EXPECT_FALSE(level.CanClaim()) << "no gems";
  ScriptedSource random({0});
  level.GenerateField(random);
  level.AddCollectedGem(0);
  EXPECT_FALSE(level.CanClaim()) << "one gem left";
  level.AddCollectedGem(1);
  level.AddCollectedGem(7);
  EXPECT_TRUE(level.CanClaim());
  level.isClaimed = true;
  EXPECT_FALSE(level.CanClaim()) << "claimed";
  // The argument is a type value: 2 matches neither of the level's gems, whose values are 0 and 3.
  EXPECT_EQ(level.GetGemConfig(2), nullptr);
}

TEST_F(MinerEventData, PickaxesGiftsAndTheLastLevelStayInBounds) {
  EventData week(config);
  // Three are in hand, so taking 5 stops at 0 rather than -2.
  week.RemovePickaxes(5);
  EXPECT_EQ(week.pickaxes, 0);
  week.RemovePickaxes(1);
  EXPECT_EQ(week.pickaxes, 0);
  EXPECT_TRUE(week.CanCollectDailyReward()) << "the first gift is there at once";
  week.dailyRewardsData.rewardsCollected = 2;
  // With the time already passed, having collected both of the two gifts is the sole reason for
  // the refusal.
  week.dailyRewardsData.nextRewardTime = engine::DateTime::MinValue;
  EXPECT_FALSE(week.CanCollectDailyReward()) << "after the last gift day, whatever the time";
  ScriptedSource random({0});
  week.level = 3;
  week.SetNextLevel(random);
  EXPECT_EQ(week.level, 3);
  EXPECT_TRUE(week.levelsData[3].gemsData.empty()) << "the last level is not laid out again";
  week.level = 4;
  // Level 4 lies past the last index, 3. GetCurrentData gives null, so callers have to check the
  // pointer, and saving writes an empty object for the level.
  EXPECT_EQ(week.GetCurrentData(), nullptr);
  EXPECT_EQ(Json::parse(week.GetJsonForSave())["levelData"], Json::object());
}

}  // namespace
