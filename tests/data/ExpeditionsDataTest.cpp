/*
 * Parses the served expeditions document against the ExpeditionsData asset, then follows the names
 * it holds to what they must resolve to: a dungeon config, a chunk set, loading pictures and chest
 * icons. The document has to parse first, because its dungeon configs supply the dungeon type by
 * which chunks and themes are looked up. The asset's own ranks and dungeon names are checked last,
 * independently of the document.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/ui/SpriteStyles.h"
#include "src/core/data/Chest.h"
#include "src/dungeon/build/DungeonChunks.h"
#include "src/dungeon/build/DungeonType.h"
#include "src/modes/expedition/ExpeditionsData.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

// What the local game server serves as the expeditions document, read against the shipped asset.
TEST(ExpeditionsDocumentData, EveryExpeditionHasItsDungeonChunksPicturesAndRewards) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const modes::ExpeditionsData* asset = modes::ExpeditionsData::Get();
  ASSERT_NE(asset, nullptr);
  testing_support::LogLines log;
  const std::optional<modes::ExpeditionsDocument> document =
      modes::ExpeditionsDocument::Parse(engine::DataAssets::LoadJson("server/expeditions.json"), *asset);
  ASSERT_TRUE(document.has_value());
  // A document can parse and still log complaints, so the log must stay empty too. The streamed
  // front() is evaluated only when the check fails, so it is not reached on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  ASSERT_FALSE(document->expeditions.empty());
  EXPECT_GT(document->bossHealth, 0);
  EXPECT_GT(document->mobHealth, 0);
  for (const modes::ExpeditionData& expedition : document->expeditions) {
    SCOPED_TRACE(expedition.dungeonConfigName);
    ASSERT_NE(expedition.dungeonConfig, nullptr);
    ASSERT_FALSE(expedition.rewards.empty());
    for (const modes::ExpeditionReward& reward : expedition.rewards) {
      EXPECT_TRUE(reward.gold > 0 || reward.ingots > 0 || reward.chest) << "an empty stage reward";
      if (reward.chest) EXPECT_TRUE(engine::SpriteStyles::Shipped().Find(reward.chest->icon)) << reward.chestName;
    }
    const dungeon::DungeonType type = expedition.dungeonConfig->dungeonType;
    EXPECT_NE(dungeon::ChunksData::Load(type), nullptr) << dungeon::DungeonTypeName(type);
    // Without this flag a dungeon type that has no theme would pass, since the loop would find
    // nothing to check. If several themes share the type, the pictures of each are checked.
    bool themed = false;
    for (const modes::DungeonThemeData& theme : asset->themesData) {
      if (theme.dungeonType != type) continue;
      themed = true;
      EXPECT_TRUE(engine::SpriteStyles::Shipped().Find("Expedition/LoadingTheme/" + theme.themeSpriteName));
      EXPECT_TRUE(engine::SpriteStyles::Shipped().Find("Expedition/LoadingTheme/" + theme.loadingBgName));
    }
    EXPECT_TRUE(themed) << dungeon::DungeonTypeName(type);
  }
  // Ranks rise with the expedition number.
  for (std::size_t i = 1; i < asset->ranks.size(); ++i) {
    // Both columns must rise strictly, so two equal neighbours fail.
    EXPECT_LT(asset->ranks[i - 1].level, asset->ranks[i].level);
    EXPECT_LT(asset->ranks[i - 1].rank, asset->ranks[i].rank);
  }
  std::set<std::string> names;
  for (const modes::ExpeditionDungeonConfig& config : asset->dungeonsConfigs) {
    EXPECT_TRUE(names.insert(config.name).second) << "two dungeons named " << config.name;
  }
}

}  // namespace
