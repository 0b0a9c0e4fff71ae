/*
 * Checks the shipped trials content and the served difficulty numbers by loading them as the
 * game's own classes do. The first test walks the maps, rewards and mob tiers and looks up what
 * they refer to: dungeon chunks, translations, chests and mob templates. The second gives the
 * trials controller a config and a player estimate, then selects each difficulty in turn and
 * compares the resulting damage and health.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "src/core/data/Chest.h"
#include "src/dungeon/build/DungeonChunks.h"
#include "src/mobs/MobTemplates.h"
#include "src/modes/trials/TrialsMapsData.h"
#include "src/modes/trials/TrialsModeController.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;
using modes::TrialsModeController;

// The shipped trials content: one theme, button and dungeon per map number in the table's order,
// rewards that pay, and tiers of existing mob templates.
TEST(TrialsShippedData, TheEightThemesTheirDungeonsRewardsAndTiersAreUsable) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  const modes::TrialsMapsData* data = modes::TrialsMapsData::Get();
  ASSERT_NE(data, nullptr);
  using dungeon::DungeonType;
  // The position in this list is the map number, so the data tables must keep the same order; a
  // swapped pair would open the wrong dungeon for a button.
  const std::vector<DungeonType> types = {DungeonType::forest, DungeonType::furnace, DungeonType::cave,   DungeonType::jungle,
                                          DungeonType::castle, DungeonType::garden,  DungeonType::winter, DungeonType::temple};
  ASSERT_EQ(data->themesData.size(), types.size());
  ASSERT_EQ(data->dungeons.size(), types.size());
  ASSERT_EQ(data->buttonBackgrounds.size(), types.size());
  const std::vector<const char*> names = {"tkTrialsMapForest", "tkTrialsMapForge",  "tkTrialsMapCave",   "tkTrialsMapJungle",
                                          "tkTrialsMapCastle", "tkTrialsMapGarden", "tkTrialsMapWinter", "tkTrialsMapTemple"};
  for (std::size_t i = 0; i < types.size(); ++i) {
    EXPECT_EQ(data->themesData[i].dungeonType, types[i]) << i;
    EXPECT_EQ(data->dungeons[i].dungeonType, types[i]) << i;
    EXPECT_TRUE(data->dungeons[i].dungeonRoomsData.has_value()) << i;
    EXPECT_NE(TrialsModeController::GetChunksData(static_cast<int>(i)), nullptr) << i;
    // Text equal to its key counts as not translated.
    EXPECT_NE(engine::Localization::Translate(names[i]), names[i]);
  }
  EXPECT_NE(engine::Localization::Translate("tkTrials"), "tkTrials");
  for (const modes::TrialsMapRewards* rewards : {&data->easyMapRewards, &data->normalMapRewards, &data->hardMapRewards}) {
    EXPECT_GT(rewards->gold, 0);
    EXPECT_GE(rewards->ingots, 0);
    // A reward may go without a chest; a chest that is named has to exist.
    if (!rewards->chest.empty()) EXPECT_NE(core::Chest::Get(rewards->chest), nullptr) << rewards->chest;
  }
  // Looks for an exact match among the mob templates. A name that fails here is one the tier could
  // not spawn from them.
  const auto known = [](const std::string& mob) {
    const auto& all = mobs::MobTemplates::Get().templates;
    return std::any_of(all.begin(), all.end(), [&](const auto& m) { return m.mob == mob; });
  };
  // Without a tier the loop below would run no checks and the test would pass on empty data.
  ASSERT_FALSE(data->trialsMobs.empty());
  for (const modes::TrialsMobs& tier : data->trialsMobs) {
    EXPECT_FALSE(tier.mobLists.empty());
    EXPECT_FALSE(tier.bosses.empty());
    EXPECT_FALSE(tier.elites.empty());
    EXPECT_FALSE(tier.minibosses.empty());
    for (const auto& list : tier.mobLists) {
      for (const auto& mob : list.mobList) {
        EXPECT_TRUE(known(mob.prefab)) << mob.prefab;
        // A mob entry can bring waves of its own, so the prefabs nested in its groups and packs
        // are looked up as well as the entry itself.
        for (const auto& wave : mob.waves) {
          for (const auto& group : wave.group) {
            for (const auto& pack : group.pack) EXPECT_TRUE(known(pack.prefab)) << pack.prefab;
          }
        }
      }
    }
    for (const auto& boss : tier.bosses) {
      EXPECT_TRUE(known(boss.prefab)) << boss.prefab;
      EXPECT_NE(boss.config, nullptr) << boss.prefab;
    }
    // Elites and minibosses are plain name lists and share one loop, through pointers so that
    // neither is copied.
    for (const auto* list : {&tier.elites, &tier.minibosses}) {
      for (const std::string& mob : *list) EXPECT_TRUE(known(mob)) << mob;
    }
  }
}

// The served coefficients read, and a hit of a mob or boss takes a share of the estimated health
// well below one, while a mob needs more than a second of the estimated damage per second.
TEST(TrialsShippedData, TheServedCoefficientsAreSharesOfTheEstimate) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  const Json document = engine::DataAssets::LoadJson("server/expeditions.json");
  ASSERT_TRUE(document.contains("trials"));
  TrialsModeController& trials = engine::GameObject::Create("Trials").AddComponent<TrialsModeController>();
  // The controller takes the config as text, so the loaded document is written out again before it
  // is passed.
  ASSERT_TRUE(trials.SetConfig(document.dump()));
  ASSERT_EQ(document["trials"].size(), 18u);
  // 1000 health and 100 damage per second are round numbers that make the limits below easy to
  // read as shares.
  trials.SetPlayerEstimate(1000, 100.0f);
  int previousDamage = 0;
  for (modes::MapDifficult d : {modes::MapDifficult::easy, modes::MapDifficult::normal, modes::MapDifficult::hard}) {
    // The getters answer for the selected map, so the choice has to come before them.
    trials.SelectMap(d);
    const char* word = modes::MapDifficultWord(d);
    EXPECT_GT(trials.GetMobDamage(), 0) << word;
    // 200 of 1000 health means a mob needs at least five hits; a boss, with up to 400, needs at
    // least three.
    EXPECT_LE(trials.GetMobDamage(), 200) << word;
    EXPECT_LE(trials.GetBossDamage(), 400) << word;
    EXPECT_GT(trials.GetBossDamage(), trials.GetMobDamage()) << word;
    // At 100 damage per second, more than 100 health means more than one second of fighting.
    EXPECT_GT(trials.GetMobHealth(), 100) << word;
    // With a mob at 150 health, for example, the boss would need more than 1500.
    EXPECT_GT(trials.GetBossHealth(), 10 * trials.GetMobHealth()) << word;
    EXPECT_GT(trials.GetMobDamage(), previousDamage) << word << " hits harder than the easier map";
    // Kept for the next round, so normal is compared with easy and hard with normal; the starting
    // 0 lets the easy map pass with any positive damage.
    previousDamage = trials.GetMobDamage();
  }
}

}  // namespace
