/*
 * Checks the miner configuration by itself, without a running event: the pickaxe count of reward
 * lists, the order and selection of gems, the random draw of quests, and the rules a level must
 * meet when read from JSON. Most tests build their configuration in code; the reader test instead
 * starts from one valid document and breaks a single section of its level at a time. Only the
 * quest draw sets up a world, before it seeds the engine's random generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "src/eventmodes/miner/EventConfig.h"
#include "tests/eventmodes/MinerFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;
using eventmodes::miner::DailyReward;
using eventmodes::miner::EventConfig;
using eventmodes::miner::GemType;
using miner_fixture::Gem;
using miner_fixture::Level;

DailyReward Reward(core::RewardType type, int count) {
  DailyReward reward;
  reward.reward.rewardType = type;
  reward.reward.count = count;
  return reward;
}

TEST(MinerEventConfig, PickaxesOfARewardListAreTheFirstPickaxesRewardsCount) {
  using core::RewardType;
  // A list without pickaxes counts 0. In the last case the entries of 4 and 9 give 4, not 13,
  // because counting stops at the first pickaxes reward.
  const std::vector<std::pair<std::vector<DailyReward>, int>> cases{
      {{}, 0},
      {{Reward(RewardType::gold, 300), Reward(RewardType::crystals, 5)}, 0},
      {{Reward(RewardType::gold, 300), Reward(RewardType::pickaxes, 4), Reward(RewardType::pickaxes, 9)}, 4},
  };
  for (const auto& [rewards, pickaxes] : cases) {
    EXPECT_EQ(eventmodes::miner::DailyRewards{rewards}.GetPickaxes(), pickaxes) << rewards.size();
    EXPECT_EQ((eventmodes::miner::RewardsPack{0, "id", "1.99", rewards}.GetPickaxes()), pickaxes) << rewards.size();
  }
}

TEST(MinerEventConfig, GemsSortLargestFirstAndTheBoxTakesEachEntryOnce) {
  // The gems are listed out of size order, and the 1x2 type appears twice, at indices 0 and 3, so
  // that both the sorting and the repeated selection have something to tell apart.
  const auto level = Level(6, {{Gem(GemType::size_1x2, 1, 2), {0, 1}}, {Gem(GemType::size_3x3, 3, 3), {}},
                               {Gem(GemType::size_2x2, 2, 2), {}}, {Gem(GemType::size_1x2, 1, 2), {2, 3}}});
  std::vector<GemType> sorted;
  for (const auto* gem : level.gemsLevelConfig.GetSortedGemsConfigs()) sorted.push_back(gem->type);
  EXPECT_EQ(sorted, (std::vector<GemType>{GemType::size_3x3, GemType::size_2x2, GemType::size_1x2, GemType::size_1x2}));
  // Carries the indices already taken from one call to the next. The two 1x2 requests take 0 and
  // 3, the third finds none left and adds nothing, and the 2x2 request takes 2, which gives 0, 3,
  // 2. The results are compared by address, so they must point into the configuration's own list.
  std::vector<int> selected;
  const auto& gems = level.gemsLevelConfig.gems;
  EXPECT_EQ(level.gemsLevelConfig.GetConfig(GemType::size_1x2, selected), &gems[0]);
  EXPECT_EQ(level.gemsLevelConfig.GetConfig(GemType::size_1x2, selected), &gems[3]);
  EXPECT_EQ(level.gemsLevelConfig.GetConfig(GemType::size_1x2, selected), nullptr);
  EXPECT_EQ(level.gemsLevelConfig.GetConfig(GemType::size_2x2, selected), &gems[2]);
  EXPECT_EQ(selected, (std::vector<int>{0, 3, 2}));
}

TEST(MinerEventConfig, APoolDrawsItsCountInShuffledOrderAndFindsQuestsByKind) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  using events::GameEventQuestType;
  eventmodes::miner::QuestsConfig pool;
  for (const auto type : {GameEventQuestType::killMobs, GameEventQuestType::collectGold, GameEventQuestType::learnPerks,
                          GameEventQuestType::upgardeItem, GameEventQuestType::collectPowerups}) {
    pool.quests.push_back(miner_fixture::Quest(type, 1));
  }
  // Equal to the size of the pool, so each draw must return all five quests and only their order
  // can differ.
  pool.dayQuestsCount = 5;
  std::vector<const events::QuestGameEventQuestConfig*> all;
  // The addresses are taken once the pool is complete, since adding to a vector can move its
  // elements.
  for (const auto& quest : pool.quests) all.push_back(&quest);
  bool reordered = false;
  // A fair shuffle of five can leave the order as it was, once in 120 on average, so a change is
  // asked of at least one of the eight seeds rather than of each. Fixed seeds make the result
  // repeatable.
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    engine::Random::InitState(seed);
    auto drawn = pool.GetRandomQuests();
    // Has to be compared before the sort below, which removes the drawn order.
    reordered = reordered || drawn != all;
    std::sort(drawn.begin(), drawn.end());
    auto sortedAll = all;
    std::sort(sortedAll.begin(), sortedAll.end());
    EXPECT_EQ(drawn, sortedAll) << "the whole pool, each quest once";
  }
  EXPECT_TRUE(reordered) << "the draw is shuffled";
  pool.dayQuestsCount = 2;
  EXPECT_EQ(pool.GetRandomQuests().size(), 2u);
  EXPECT_EQ(pool.GetConfig(GameEventQuestType::learnPerks), &pool.quests[2]);
  EXPECT_EQ(pool.GetConfig(GameEventQuestType::killBosses), nullptr);
  EXPECT_EQ(pool.GetConfigFunc()(GameEventQuestType::upgardeItem), &pool.quests[3]);
}

// A one-level configuration around the given level; read as the data file is.
Json Document(const Json& level) {
  // The shared parts are valid and the list of levels is empty, so whatever the reader refuses
  // comes from the level put in afterwards. That level refers to its gem by the name in the
  // catalogue here.
  Json document = Json::parse(R"({"icon": "MinerEvent/Icon",
    "shopConfig": {"crystalsPrice": 30, "AD_count": 3},
    "dailyRewardsConfig": {"dailyRewards": [{"rewards": [{"reward": {"rewardType": "pickaxes", "count": 3}, "icon": "MinerEvent/Pickaxe"}]}]},
    "minerPacksConfig": {"packs": [{"adsCount": 3, "rewards": []}]},
    "questsConfig": {"dayQuestsCount": 1, "quests": [{"questType": "collectGold", "questName": "tkMinerQuestCollectGold", "value": 10, "points": 1}]},
    "weeklyQuestsConfig": {"dayQuestsCount": 1, "quests": [{"questType": "upgardeItem", "questName": "tkMinerQuestUpgradeItem", "levels": [{"value": 1, "points": 1}]}]},
    "gems": [{"name": "Ruby", "type": "size_2x2", "width": 2, "height": 2, "image": "MinerEvent/Gems/Ruby", "slot": "MinerEvent/Gems/RubySlot"}],
    "levels": []})");
  document["levels"] = Json::array({level});
  return document;
}

TEST(MinerEventConfig, TheReaderRefusesALevelItsBoardCannotHold) {
  const auto read = [](const Json& level) {
    const Json document = Document(level);
    return engine::DataReader(document, "MinerEventConfig.json").As<EventConfig>();
  };
  // Cells are numbered row by row from 0, so on a board of 4 by 4 the cells 10, 11, 14 and 15 are
  // the 2x2 block in the last corner, and 15 is the highest number allowed.
  const Json good = Json::parse(R"({"boardConfig": {"gridSize": 4}, "reward": {"rewardType": "gold", "count": 100},
      "gemsLevelConfig": {"gems": [{"gem": "Ruby", "cellsPositon": [10, 11, 14, 15]}]}})");
  const EventConfig config = read(good);
  ASSERT_EQ(config.levels.size(), 1u);
  EXPECT_EQ(config.levels[0].gemsLevelConfig.gems[0].gemConfig.type, GemType::size_2x2) << "the catalogue's gem";
  EXPECT_EQ(config.weeklyQuestsConfig.quests[0].levels.size(), 1u);
  struct Case {
    const char* what;
    const char* error;
    const char* change;
  };
  // Each change breaks one rule: 16 is the first number past the board, -1 lies before it, two
  // cells cannot cover a gem of four, "Opal" is not in the catalogue, and a chest reward has to
  // say which chest.
  const std::vector<Case> cases{
      {"outside the board", "cell 16 lies outside the board", R"({"gemsLevelConfig": {"gems": [{"gem": "Ruby", "cellsPositon": [11, 12, 15, 16]}]}})"},
      {"a negative cell", "cell -1 lies outside the board", R"({"gemsLevelConfig": {"gems": [{"gem": "Ruby", "cellsPositon": [-1, 0, 3, 4]}]}})"},
      {"fewer cells than the gem", "covers the gem's 4 cells", R"({"gemsLevelConfig": {"gems": [{"gem": "Ruby", "cellsPositon": [0, 1]}]}})"},
      {"an unknown gem", "no gem named \"Opal\"", R"({"gemsLevelConfig": {"gems": [{"gem": "Opal", "cellsPositon": [0, 1, 4, 5]}]}})"},
      {"a chest without its name", "a chest reward names its chest", R"({"reward": {"rewardType": "chest"}})"},
  };
  for (const Case& c : cases) {
    // Starts from a fresh copy of the valid level each time, so one case's change does not carry
    // over into the next. The update replaces the section it names and leaves the board's size as
    // it was.
    Json level = good;
    level.update(Json::parse(c.change));
    try {
      read(level);
      ADD_FAILURE() << c.what << " was read";
    } catch (const engine::DataError& error) {
      // Looks for a part of the message only, so the reader may add where in the document the
      // error lies. An exception of another type is not caught here and fails the test.
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.what << ": " << error.what();
    }
  }
}

}  // namespace
