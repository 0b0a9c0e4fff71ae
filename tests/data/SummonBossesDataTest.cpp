/*
 * Follows two bosses from the shipped data to a living object: the world's boss list, a level that
 * uses the boss, its registered template, then the settings of its skill components. Each boss
 * gets a fresh world, context and store, and the world number is set before the level map is asked
 * for and the templates are registered, since both stand for the current world. The names found in
 * a skill's settings are then looked up in the template registry, the spawn lists or the sound
 * catalogue, so a misspelt name in the data fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/audio/AudioItem.h"
#include "engine/effects/LineRenderer.h"
#include "src/core/data/BossList.h"
#include "src/core/data/BossLists.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/stored/MobSpawnData.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/core/data/stored/MobsWaves.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/mobs/MobTemplates.h"
#include "src/mobskills/BossSpawnRandomPack.h"
#include "src/mobskills/IdolArchmageBoss.h"
#include "src/mobskills/MobSkillDeathRay.h"
#include "src/mobskills/MobSkillLaserAim.h"
#include "src/mobskills/MobSkillSpawnMobPack.h"
#include "src/mobskills/SandWizardBossBats.h"
#include "src/progression/WorldsData.h"
#include "src/settings/UiSounds.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// The name has to match an entry of the catalogue exactly; a sound that is left empty is found
// only if an entry has an empty name.
bool InCatalogue(const std::string& sound) {
  const auto& items = engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json").items;
  return std::any_of(items.begin(), items.end(), [&](const engine::AudioItem& item) { return item.name == sound; });
}

// The sand wizard of world 5 and the archmage of world 7 come through their worlds' boss lists and
// levels, and what their skills name resolves once the level's templates are registered (the beams'
// line templates are the run scene's, checked with the skills).
TEST(SummonBossesData, TheSandWizardAndTheArchmageMeetThePlayersWithWhatTheirSkillsName) {
  const struct {
    int world;
    const char* boss;
  } bosses[] = {{5, "SandWizardBoss"}, {7, "IdolArchmageBoss"}};
  // An ASSERT leaves the whole test, not just this round, so a failure on the first boss also
  // skips the second. The trace tells which boss was being checked.
  for (const auto& b : bosses) {
    SCOPED_TRACE(b.boss);
    testing_support::TestWorld testWorld;
    engine::ContextScope scope(testWorld.client(0));
    testing_support::LoadStore("a");
    core::WorldsData::SetWorldNumber(b.world);
    dungeon::DungeonScene::RegisterTemplates();
    // The list's name is put together from the world number, so world 5 looks for "World5Bosses".
    const core::BossList* list = core::BossLists::Get().Find("World" + std::to_string(b.world) + "Bosses");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(std::any_of(list->bosses.begin(), list->bosses.end(),
                            [&](const core::BossListItem& item) { return item.bossPrefab == b.boss; }));
    // Being in the boss list is not enough: at least one level of the current world must name the
    // boss too.
    const auto& levels = dungeon::DungeonScene::CurrentLevelMap().levelDefinitions;
    EXPECT_TRUE(std::any_of(levels.begin(), levels.end(), [&](const core::LevelDefinition& level) {
      return std::find(level.bosses.begin(), level.bosses.end(), b.boss) != level.bosses.end();
    }));
    const engine::TemplateRef templ = engine::TemplateRegistry::Get().Find(b.boss);
    ASSERT_NE(templ, nullptr);
    engine::GameObject& boss = templ->Instantiate();
    // The cast to a string compares the characters; comparing the two pointers would not.
    if (std::string(b.boss) == "SandWizardBoss") {
      // Its tree reaches every one of its skills.
      const std::string tree = engine::DataAssets::LoadJson("mobs/trees/SandWizardBoss.json").dump();
      for (const char* task : {"CastSkillMobLaserAim", "CastSkillMobSpawnMobPack", "CastSandWizardBossBats",
                               "IsSandWizardBatsAlive", "CastSkillBossSpawnRandomPack"}) {
        // The tree is searched as text with the quotes included, so a task name cannot match as a
        // part of a longer one, wherever in the tree it stands.
        EXPECT_NE(tree.find(std::string("\"") + task + "\""), std::string::npos) << task;
      }
      const auto* aim = boss.GetComponent<mobskills::MobSkillLaserAim>();
      ASSERT_NE(aim, nullptr);
      // Only the name's presence is checked, because line templates are not among those registered
      // here.
      EXPECT_FALSE(aim->values().prefab.empty());
      const auto* pack = boss.GetComponent<mobskills::MobSkillSpawnMobPack>();
      ASSERT_NE(pack, nullptr);
      EXPECT_NE(engine::TemplateRegistry::Get().Find(pack->values().prefab), nullptr);
      const auto* random = boss.GetComponent<mobskills::BossSpawnRandomPack>();
      ASSERT_NE(random, nullptr);
      // Without this check an empty list would let the loop below pass with nothing verified.
      ASSERT_FALSE(random->values().mobsSpawns.empty());
      for (const std::string& name : random->values().mobsSpawns) {
        const core::MobsSpawnList* spawns = core::MobsSpawnLists::Get().Find(name);
        ASSERT_NE(spawns, nullptr) << name;
        for (const core::MobSpawnData& entry : spawns->mobs) {
          EXPECT_NE(engine::TemplateRegistry::Get().Find(entry.mobPrefab), nullptr) << entry.mobPrefab;
          // The wave may be null, so it is tested before its list of waves is read.
          EXPECT_TRUE(entry.wave && !entry.wave->mobsWaves.empty()) << entry.mobPrefab;
        }
      }
      const auto* bats = boss.GetComponent<mobskills::SandWizardBossBats>();
      ASSERT_NE(bats, nullptr);
      EXPECT_GT(bats->values().batsCount, 0);
      // The bats carry a skill of their own, so the check goes one step further: the template
      // named by the boss is instantiated and its ray's settings are read.
      const engine::TemplateRef bat = engine::TemplateRegistry::Get().Find(bats->values().prefab);
      ASSERT_NE(bat, nullptr);
      const auto* ray = bat->Instantiate().GetComponent<mobskills::MobSkillDeathRay>();
      ASSERT_NE(ray, nullptr);
      EXPECT_FALSE(ray->values().prefab.empty());
      EXPECT_GT(ray->values().tickTime, 0.0f);
    } else {
      const auto* archmage = boss.GetComponent<mobskills::IdolArchmageBoss>();
      ASSERT_NE(archmage, nullptr);
      // The line is looked for on the boss object itself, not on a template that a skill names.
      EXPECT_NE(boss.GetComponent<engine::LineRenderer>(), nullptr);
      EXPECT_TRUE(InCatalogue(archmage->values().aimingSound)) << archmage->values().aimingSound;
      EXPECT_TRUE(InCatalogue(archmage->values().shootSound)) << archmage->values().shootSound;
    }
  }
}

}  // namespace
