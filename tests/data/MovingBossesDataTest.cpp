/*
 * Checks two bosses against everything their mechanics refer to by name: templates, components,
 * child objects, behaviour tree tasks and a sound. One test covers both and selects each boss's
 * world in turn, registering the dungeon templates after every switch, before the boss is looked
 * up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/audio/AudioItem.h"
#include "src/core/data/BossList.h"
#include "src/core/data/BossLists.h"
#include "src/core/data/LevelMap.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/mobskills/appear/IceGolemAnimation.h"
#include "src/mobskills/mummy/MummyTeleportEffect.h"
#include "src/progression/WorldsData.h"
#include "src/scenes/MobMechanicTemplates.h"
#include "src/settings/UiSounds.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// Matches the whole name exactly and gives false when the sound is absent.
bool InCatalogue(const std::string& sound) {
  const auto& items = engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json").items;
  return std::any_of(items.begin(), items.end(), [&](const engine::AudioItem& item) { return item.name == sound; });
}

// The mummy of world 5 comes through its world's boss list and levels with its teleport, its tree
// reaches the teleport, the fan and the zombie gate, and its puff and sound resolve; world 2's golem
// boss rises as the ice golem.
TEST(MovingBossesData, TheMummyAndTheIceGolemComeWithWhatTheirMechanicsName) {
  testing_support::TestWorld testWorld;
  engine::ContextScope scope(testWorld.client(0));
  testing_support::LoadStore("a");
  // The world number is set before registration and before CurrentLevelMap is read, so that both
  // work for this world.
  core::WorldsData::SetWorldNumber(5);
  dungeon::DungeonScene::RegisterTemplates();
  scenes::RegisterMobMechanicTemplates();
  const core::BossList* list = core::BossLists::Get().Find("World5Bosses");
  ASSERT_NE(list, nullptr);
  // The boss list and the levels name the boss separately, so each is searched: being in one does
  // not put it in the other.
  EXPECT_TRUE(std::any_of(list->bosses.begin(), list->bosses.end(),
                          [](const core::BossListItem& item) { return item.bossPrefab == "MummyBoss"; }));
  const auto& levels = dungeon::DungeonScene::CurrentLevelMap().levelDefinitions;
  EXPECT_TRUE(std::any_of(levels.begin(), levels.end(), [](const core::LevelDefinition& level) {
    return std::find(level.bosses.begin(), level.bosses.end(), "MummyBoss") != level.bosses.end();
  }));
  const engine::TemplateRef mummy = engine::TemplateRegistry::Get().Find("MummyBoss");
  ASSERT_NE(mummy, nullptr);
  EXPECT_NE(mummy->Instantiate().GetComponent<mobskills::MummyTeleportEffect>(), nullptr);
  // The tree is searched as text, so a task is found at any depth without walking the nodes.
  const std::string tree = engine::DataAssets::LoadJson("mobs/trees/MummyBoss.json").dump();
  for (const char* task : {"CanMummyTeleport", "MummyTeleport", "MummyFireCast", "IsZombiesSpawned"}) {
    // The quotes make it a whole-name match: without them "MummyTeleport" would also be found
    // inside "CanMummyTeleport".
    EXPECT_NE(tree.find(std::string("\"") + task + "\""), std::string::npos) << task;
  }
  EXPECT_NE(engine::TemplateRegistry::Get().Find(mobskills::MummyTeleportEffect::kTeleportFx), nullptr);
  EXPECT_TRUE(InCatalogue("mummyTeleport"));

  // From here on the second boss is checked, with its own world selected and the templates
  // registered again.
  core::WorldsData::SetWorldNumber(2);
  dungeon::DungeonScene::RegisterTemplates();
  const engine::TemplateRef golem = engine::TemplateRegistry::Get().Find("ZulgronnBoss");
  ASSERT_NE(golem, nullptr);
  engine::GameObject& made = golem->Instantiate();
  EXPECT_NE(made.GetComponent<mobskills::IceGolemAnimation>(), nullptr);
  // Both shadows must be children under exactly these names, since they are found by name.
  EXPECT_NE(made.transform().Find("Shadow1"), nullptr);
  EXPECT_NE(made.transform().Find("Shadow2"), nullptr);
}

}  // namespace
