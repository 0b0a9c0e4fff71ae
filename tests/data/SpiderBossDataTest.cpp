/*
 * Follows the names that tie the spider boss's data to its templates: from boss list to boss, from
 * the boss's teleport skill to its portal, and from the behaviour tree to the thrown ball.
 * Templates are found by name in the TemplateRegistry, instantiated and asked for the components
 * they must carry. The world, context, store, world number and template registrations are set up
 * before the first lookup. Only this wiring is checked: no skill is cast and no time passes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "src/core/data/BossList.h"
#include "src/core/data/BossLists.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/effects/fx/PortalFxAnimation.h"
#include "src/mobskills/MobSkillSpiderBossJump.h"
#include "src/mobskills/MobSkillTeleport.h"
#include "src/mobskills/ProjectileSpiderWeb.h"
#include "src/mobskills/SpiderInviseController.h"
#include "src/mobskills/SpiderWebController.h"
#include "src/progression/WorldsData.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/scenes/SpiderBossTemplates.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// The second world's spider boss comes through its boss list, carries its leap, hop and hiding, and
// its tree throws the web ball, leaps and hops; the ball, its web and the portal resolve.
TEST(SpiderBossData, TheSpiderBossLeapsHopsAndHidesInTheWebsItsTreeThrows) {
  testing_support::TestWorld testWorld;
  engine::ContextScope scope(testWorld.client(0));
  testing_support::LoadStore("a");
  core::WorldsData::SetWorldNumber(1);
  // These three calls fill the registry that the Find calls below search by name.
  dungeon::DungeonScene::RegisterTemplates();
  scenes::RegisterMobFeatureTemplates();
  scenes::RegisterSpiderBossTemplates();
  const core::BossList* list = core::BossLists::Get().Find("World1Bosses");
  // An ASSERT, since the list is dereferenced next; the same holds for the template and component
  // pointers used further down.
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(std::any_of(list->bosses.begin(), list->bosses.end(),
                          [](const core::BossListItem& item) { return item.bossPrefab == "AnanshiBoss"; }));
  const engine::TemplateRef templ = engine::TemplateRegistry::Get().Find("AnanshiBoss");
  ASSERT_NE(templ, nullptr);
  engine::GameObject& boss = templ->Instantiate();
  EXPECT_NE(boss.GetComponent<mobskills::MobSkillSpiderBossJump>(), nullptr);
  EXPECT_NE(boss.GetComponent<mobskills::SpiderInviseController>(), nullptr);
  // Kept for later, because its values name the portal's prefab.
  const auto* hop = boss.GetComponent<mobskills::MobSkillTeleport>();
  ASSERT_NE(hop, nullptr);

  // The tree is searched as text, with the quotes included: "SpiderBossJump" must be a whole
  // string and can't match inside a longer name. A hit shows that the name occurs, not where in
  // the tree it stands.
  const std::string tree = engine::DataAssets::LoadJson("mobs/trees/SpiderBoss.json").dump();
  for (const char* task : {"SpiderBossJump", "CastSkillMobTeleport", "SpawnThrowingObject"}) {
    EXPECT_NE(tree.find(std::string("\"") + task + "\""), std::string::npos) << task;
  }
  EXPECT_NE(tree.find("\"SpiderWebProjectile\""), std::string::npos);

  // The prefab name comes from the boss's own component, so the check follows the data if another
  // portal is chosen; the name is printed when it doesn't resolve.
  const engine::TemplateRef portal = engine::TemplateRegistry::Get().Find(hop->values().prefab);
  ASSERT_NE(portal, nullptr) << hop->values().prefab;
  EXPECT_NE(portal->Instantiate().GetComponent<effects::PortalFxAnimation>(), nullptr);
  const engine::TemplateRef ball = engine::TemplateRegistry::Get().Find("SpiderWebProjectile");
  ASSERT_NE(ball, nullptr);
  engine::GameObject& thrown = ball->Instantiate();
  EXPECT_NE(thrown.GetComponent<mobskills::ProjectileSpiderWeb>(), nullptr);
  EXPECT_NE(thrown.GetComponent<skills::ThrowingObjectController>(), nullptr);
  // Unlike the portal's, this name is spelled out here and not read from the ball.
  const engine::TemplateRef web = engine::TemplateRegistry::Get().Find("SpiderWebZone");
  ASSERT_NE(web, nullptr);
  const auto* zone = web->Instantiate().GetComponent<mobskills::SpiderWebController>();
  ASSERT_NE(zone, nullptr);
  // Made unseen, to be woven in.
  EXPECT_FLOAT_EQ(zone->cutoff(), 1.0f);
}

}  // namespace
