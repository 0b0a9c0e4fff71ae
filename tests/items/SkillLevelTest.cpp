/*
 * Checks that a skill starts at level 1, gains one level per improvement and counts as highest at
 * level 4, while another skill's level stays untouched. The fixture makes the HUD panel before the
 * level component, and the improvement's hint is then read back from that panel.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "src/hud/HUDManager.h"
#include "src/items/SkillLevel.h"
#include "src/core/data/SkillDescription.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

struct SkillLevels : ::testing::Test {
  SkillLevels() {
    hud = &testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    levels = &engine::GameObject::Create("Hero").AddComponent<items::SkillLevel>();
    levels->SetTrait(4, 0.1f);
  }
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  hud::HUDManager* hud = nullptr;
  items::SkillLevel* levels = nullptr;
  skills::SkillDescription fireball;
  skills::SkillDescription frost;
};

TEST_F(SkillLevels, ThreeImprovementsReachTheHighestLevelAndEachSkillKeepsItsOwn) {
  EXPECT_EQ(levels->GetLevel(&fireball), 1);
  EXPECT_FLOAT_EQ(levels->GetDamageCoef(&fireball), 0);
  EXPECT_FALSE(levels->IsMaxLevel(&fireball));
  for (int i = 0; i < 3; ++i) levels->IncreaseLevel(&fireball);
  EXPECT_EQ(levels->GetLevel(&fireball), 4);
  // Level 4 is three steps above level 1, so with the 0.1 given to SetTrait the coefficient is 3 *
  // 0.1 = 0.3.
  EXPECT_NEAR(levels->GetDamageCoef(&fireball), 0.3f, 1e-6f);
  EXPECT_TRUE(levels->IsMaxLevel(&fireball));
  EXPECT_EQ(levels->GetLevel(&frost), 1);
  const engine::Transform* hint = hud->transform().Find("SafeArea/HintPanel");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->gameObject().activeSelf());
  EXPECT_EQ(hint->Find("Text")->gameObject().GetComponent<engine::Text>()->text(), "Skill is improved");
}

}  // namespace
