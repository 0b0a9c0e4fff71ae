#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "src/hud/DamageUI.h"
#include "src/ui/WorldCanvasDrawer.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::DamageUI;
using ui::WorldCanvasDrawer;

struct DamageNumbers : ::testing::Test {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  WorldCanvasDrawer& drawer = WorldCanvasDrawer::Get();
};

TEST_F(DamageNumbers, ANumberShowsForItsLifetimeAndACriticalOneLongerWithAMark) {
  DamageUI* plain = drawer.ShowDamage(engine::Vector3(1, 2, 3), 42, false);
  DamageUI* crit = drawer.ShowDamage(engine::Vector3(0), 7, true);
  ASSERT_TRUE(plain && crit);
  EXPECT_EQ(plain->text(), "42");
  EXPECT_EQ(crit->text(), "7!");
  EXPECT_EQ(plain->GetWorldPoint(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(DamageUI::shownCount(), 2);
  world.RunFor(0.6);
  EXPECT_FALSE(plain->gameObject().activeSelf());
  EXPECT_TRUE(crit->gameObject().activeSelf());
  EXPECT_EQ(DamageUI::shownCount(), 1);
  world.RunFor(0.5);
  EXPECT_EQ(DamageUI::shownCount(), 0);
  // The pool hands the put-away number out again.
  EXPECT_EQ(drawer.ShowDamage(engine::Vector3(0), 5, false), plain);
}

TEST_F(DamageNumbers, AtTheCapNewNumbersAreDroppedUntilOneExpiresAndTipsStillShow) {
  std::vector<DamageUI*> shown;
  for (int i = 0; i < WorldCanvasDrawer::kMaxDamageBars; ++i) shown.push_back(drawer.ShowDamage(engine::Vector3(0), i, false));
  EXPECT_EQ(drawer.ShowDamage(engine::Vector3(0), 99, false), nullptr);
  DamageUI& tip = drawer.ShowTip(engine::Vector3(0), "+5", engine::Color::white);
  EXPECT_TRUE(tip.isShowing());
  EXPECT_EQ(tip.text(), "+5");
  // Numbers put away early give their counts back.
  shown.front()->gameObject().SetActive(false);
  tip.gameObject().SetActive(false);
  EXPECT_NE(drawer.ShowDamage(engine::Vector3(0), 99, false), nullptr);
  world.RunFor(0.6);
  EXPECT_EQ(DamageUI::shownCount(), 0);
}

TEST_F(DamageNumbers, ANewDrawerStartsWithNoNumberShown) {
  drawer.ShowDamage(engine::Vector3(0), 1, false);
  engine::GameObject::Create("Another").AddComponent<WorldCanvasDrawer>();
  EXPECT_EQ(DamageUI::shownCount(), 0);
}

}  // namespace
