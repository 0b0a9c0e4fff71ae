/*
 * Checks how boss configs hand their stats to a behaviour tree and what their getters answer. The
 * fixture supplies a world, a current context and a boss object with a tree; each tree test sets
 * stats on a config, calls ApplyConfig and reads the tree's variables back by name. The golem puts
 * new variables in the tree, while the spider assigns to those already there. The getter test
 * needs no tree.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/bt/BehaviourTree.h"
#include "src/core/data/GhostBoss2Config.h"
#include "src/core/data/GolemBossConfig.h"
#include "src/core/data/SpiderBossConfig.h"
#include "tests/support/TestWorld.h"

namespace {

struct BossTreeFixture : ::testing::Test {
  // Members are built in this order and destroyed in reverse: the scope needs the world's client,
  // and the boss is created while that scope is current.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& boss = engine::GameObject::Create("Boss");
  engine::bt::BehaviourTree& tree = boss.AddComponent<engine::bt::BehaviourTree>();
};

TEST_F(BossTreeFixture, GolemInstallsItsVariablesUnderTheTreeNames) {
  core::GolemBossConfig golem;
  golem.stats.projectileDamage = 40;
  golem.stats.ricochetProjectileDamage = 25;
  golem.stats.pursuit = false;
  engine::bt::SharedVariable* before = tree.GetVariable("projectileDamage");
  golem.ApplyConfig(tree);
  golem.ApplyConfig(tree);  // a second call leaves the same values

  // Only the address is compared; before is not dereferenced, as ApplyConfig may have replaced
  // what it pointed to.
  EXPECT_NE(tree.GetVariable("projectileDamage"), before);
  EXPECT_EQ(*tree.variables().GetValue<int>("projectileDamage"), 40);
  EXPECT_EQ(*tree.variables().GetValue<int>("projectileRicochetDamage"), 25);
  EXPECT_EQ(tree.variables().GetValue<int>("ricochetProjectileDamage"), nullptr);
  EXPECT_TRUE(*tree.variables().GetValue<bool>("castRicochetProjectiles"));
  EXPECT_FALSE(*tree.variables().GetValue<bool>("pursuit"));
  EXPECT_EQ(golem.GetRicochetProjectileDamage(), 0);
}

TEST_F(BossTreeFixture, SpiderAssignsTheTreeVariablesFromRenamedFields) {
  // The variable is set beforehand so that held can show whether ApplyConfig kept the same object.
  tree.SetVariableValue("castProjectiles2", true);
  engine::bt::SharedVariable* held = tree.GetVariable("castProjectiles2");
  core::SpiderBossConfig spider;
  spider.stats.castprojectilesAfterJump2 = false;
  spider.stats.projectileDamage = 12;
  spider.ApplyConfig(tree);
  EXPECT_EQ(tree.GetVariable("castProjectiles2"), held);  // assigned, not replaced
  EXPECT_FALSE(*tree.variables().GetValue<bool>("castProjectiles2"));
  EXPECT_TRUE(*tree.variables().GetValue<bool>("castProjectiles3"));
  EXPECT_EQ(*tree.variables().GetValue<int>("projectileDamage"), 12);
}

TEST(BossConfigGetters, DerivedGettersAnswerTheBaseDamageWhereNotOverridden) {
  core::GhostBoss2Config ghost;
  ghost.damage = 7;
  ghost.stats.health = 900;
  EXPECT_EQ(ghost.GetMeeleDamage(), 7);
  EXPECT_EQ(ghost.GetHealth(), 900);
  core::GolemBossConfig golem;
  golem.stats.meeleDamage = 30;
  golem.damage = 5;
  // The golem answers its own stat, 30, not damage, 5; the ghost above fell back to damage, 7.
  EXPECT_EQ(golem.GetMeeleDamage(), 30);
  EXPECT_EQ(golem.GetBasseDamage(), 5);
  EXPECT_TRUE(golem.stats.castProjectiles && golem.stats.castProjectiles2 && golem.stats.castRicochetProjectiles);
}

}  // namespace
