/*
 * Checks the numbers, tips and timer bars that the world canvas drawer hands out, from first
 * showing to reuse. The tests show something, let the world run past a known time, then compare
 * pointers to see whether the same object came back from its pool. Numbers share one static count
 * of what is shown, which caps damage numbers but not tips. Times are picked a little to either
 * side of a limit, so a changed duration or pool time makes a check fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "src/hud/DamageUI.h"
#include "tests/support/PanelLayouts.h"
#include "src/ui/TimerBar.h"
#include "src/ui/WorldCanvasDrawer.h"
#include "src/ui/WorldCanvasTemplates.h"
#include "tests/support/Allocations.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::DamageUI;
using ui::WorldCanvasDrawer;

struct DamageNumbers : ::testing::Test {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Taken after the scope is entered, so Get() is called in client 0's context.
  WorldCanvasDrawer& drawer = WorldCanvasDrawer::Get();
};

TEST_F(DamageNumbers, ACriticalHitShowsItsMarkForASecondANormalOneInWhiteForHalfOfIt) {
  const ui::WorldCanvasTemplates& looks = ui::WorldCanvasTemplates::Get();
  DamageUI* plain = drawer.ShowDamage(engine::Vector3(1, 2, 3), 120, false);
  DamageUI* crit = drawer.ShowDamage(engine::Vector3(0), 120, true);
  DamageUI* skill = drawer.ShowDamage(engine::Vector3(0), 120, false, true);
  ASSERT_TRUE(plain && crit && skill);
  EXPECT_EQ(plain->text(), "120");
  EXPECT_EQ(crit->text(), "120!");
  EXPECT_EQ(skill->text(), "120");
  EXPECT_EQ(plain->content().levelColor, WorldCanvasDrawer::kDamageColor);
  EXPECT_EQ(crit->content().levelColor, looks.critDamage.color);
  EXPECT_EQ(skill->content().levelColor, looks.skillDamageBar.color);
  // Without this difference the colour check on the skill number would also pass for a number
  // drawn in the plain look.
  EXPECT_NE(looks.skillDamageBar.color, WorldCanvasDrawer::kDamageColor) << "a skill look of its own";
  EXPECT_EQ(plain->GetWorldPoint(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(DamageUI::shownCount(), 3);
  // At 0.6 s the plain and skill numbers are past their half second while the critical one still
  // shows, leaving a count of 1. The next 0.5 s brings the total to 1.1 s, past the critical one's
  // second.
  world.RunFor(0.6);
  EXPECT_FALSE(plain->isShowing());
  EXPECT_EQ(plain->content().alpha, 0.0f);
  EXPECT_FALSE(skill->isShowing());
  EXPECT_TRUE(crit->isShowing());
  EXPECT_EQ(DamageUI::shownCount(), 1);
  world.RunFor(0.5);
  EXPECT_EQ(DamageUI::shownCount(), 0);
}

TEST_F(DamageNumbers, EachKindReusesItsFirstExpiredNumberAndANormalOneIsWhiteAgain) {
  DamageUI* first = drawer.ShowDamage(engine::Vector3(0), 1, false);
  DamageUI* second = drawer.ShowDamage(engine::Vector3(0), 2, false);
  DamageUI* crit = drawer.ShowDamage(engine::Vector3(0), 3, true);
  DamageUI* hero = drawer.ShowPlayerDamage(engine::Vector3(0), 4, engine::Color::green);
  ASSERT_TRUE(first && second && crit && hero);
  EXPECT_NE(first, second);
  // Long enough for all four to expire, the critical one included, so the calls below are served
  // from the pools and not by new objects.
  world.RunFor(1.1);
  EXPECT_EQ(drawer.ShowDamage(engine::Vector3(0), 5, false), first);
  EXPECT_EQ(drawer.ShowDamage(engine::Vector3(0), 6, true), crit) << "a critical number comes from its own list";
  DamageUI* again = drawer.ShowDamage(engine::Vector3(0), 7, false);
  EXPECT_EQ(again, second);
  // Plain numbers come back in the order they were first made: first, second, then hero. The
  // player's number therefore shares the plain list, and its green must be overwritten on reuse.
  EXPECT_EQ(drawer.ShowDamage(engine::Vector3(0), 8, false), hero);
  EXPECT_EQ(hero->content().levelColor, WorldCanvasDrawer::kDamageColor) << "the hero's colour is not kept";
}

TEST_F(DamageNumbers, AnEleventhNumberWhileTenShowIsDroppedAndTipsStillShowAndCount) {
  ASSERT_EQ(drawer.maxDamageBars(), 10);
  // Fills the cap exactly: the tenth call still gets a number, and the eleventh gets null
  // whichever of the three damage calls makes it.
  for (int i = 0; i < 10; ++i) ASSERT_NE(drawer.ShowDamage(engine::Vector3(0), i, false), nullptr);
  EXPECT_EQ(drawer.ShowDamage(engine::Vector3(0), 99, false), nullptr);
  EXPECT_EQ(drawer.ShowDamage(engine::Vector3(0), 99, true), nullptr);
  EXPECT_EQ(drawer.ShowPlayerDamage(engine::Vector3(0), 99, engine::Color::red), nullptr);
  // The return types are spelled out because a lambda would otherwise deduce a plain DamageUI and
  // return a copy instead of the shown object.
  const std::function<DamageUI&()> uncapped[] = {
      [&]() -> DamageUI& { return drawer.ShowTip(engine::Vector3(0), "tip", engine::Color::white); },
      [&]() -> DamageUI& { return drawer.ShowDamageInSurvivalMode(engine::Vector3(0), 7); },
      [&]() -> DamageUI& { return drawer.ShowNoExpTip(engine::Vector3(0), "no"); },
      [&]() -> DamageUI& { return drawer.AddTimeTip(engine::Vector3(0), "+5"); },
      [&]() -> DamageUI& { return drawer.AddExtraLifeTip(engine::Vector3(0), "+1"); },
  };
  // Starts from the ten numbers already up, so the five calls take the count from 11 to 15, past
  // the cap of 10.
  int count = 10;
  for (const auto& show : uncapped) {
    EXPECT_TRUE(show().isShowing());
    EXPECT_EQ(DamageUI::shownCount(), ++count);
  }
  // A number put away early gives its count back.
  DamageUI& tip = drawer.ShowTip(engine::Vector3(0), "away", engine::Color::white);
  // This tip raised the count to 16; switching its object off must bring it back to 15 at once,
  // without waiting for the tip to expire.
  tip.gameObject().SetActive(false);
  EXPECT_EQ(DamageUI::shownCount(), count);
  // Runs past the time of the numbers and tips still up. The count must end at 0, not below,
  // although one tip was already taken off early, and a damage number is accepted again.
  world.RunFor(1.1);
  EXPECT_EQ(DamageUI::shownCount(), 0);
  EXPECT_NE(drawer.ShowDamage(engine::Vector3(0), 99, false), nullptr);
}

TEST_F(DamageNumbers, ASurvivalNumberIsRedForASecond) {
  DamageUI& number = drawer.ShowDamageInSurvivalMode(engine::Vector3(0), 37);
  EXPECT_EQ(number.text(), "37");
  EXPECT_EQ(number.content().levelColor, WorldCanvasDrawer::kSurvivalDamageColor);
  // The two runs bracket one second: still up at 0.9 s, gone at 1.1 s.
  world.RunFor(0.9);
  EXPECT_TRUE(number.isShowing());
  world.RunFor(0.2);
  EXPECT_FALSE(number.isShowing());
}

TEST_F(DamageNumbers, ATipComesBackToItsPoolOnlyAfterItsPoolTime) {
  DamageUI& tip = drawer.ShowTip(engine::Vector3(0), "a", engine::Color::white);
  world.RunFor(0.6);
  EXPECT_FALSE(tip.isShowing());
  // Being hidden and being free are separate: at 0.6 s the tip is out of sight but still held, so
  // a second object is handed out.
  EXPECT_NE(&drawer.ShowTip(engine::Vector3(0), "b", engine::Color::white), &tip) << "gone from sight, not yet back";
  world.RunFor(0.5);
  // The first tip is now 1.1 s old and back in the pool, while "b" is only 0.5 s old, so "c" can
  // only get the first one.
  EXPECT_EQ(&drawer.ShowTip(engine::Vector3(0), "c", engine::Color::white), &tip);
  DamageUI& noExp = drawer.ShowNoExpTip(engine::Vector3(0), "none");
  // This kind is held longer: hidden by 1.5 s but not yet free, and free again by 2.1 s.
  world.RunFor(1.5);
  EXPECT_FALSE(noExp.isShowing());
  EXPECT_NE(&drawer.ShowNoExpTip(engine::Vector3(0), "none"), &noExp);
  world.RunFor(0.6);
  EXPECT_EQ(&drawer.ShowNoExpTip(engine::Vector3(0), "none"), &noExp);
}

TEST_F(DamageNumbers, ARisingTipRisesAndGrowsAndShownAgainStartsFromItsPoint) {
  DamageUI& tip = drawer.AddTimeTip(engine::Vector3(0), "+10");
  EXPECT_EQ(tip.text(), "+10");
  // An early look, at 0.1 s: the rise has begun while the scale is still at its start. By 0.9 s
  // both have reached their end values.
  world.RunFor(0.1);
  EXPECT_GT(tip.contentRise(), 0.0f);
  EXPECT_EQ(tip.contentScale(), 1.0f) << "it grows after a pause";
  world.RunFor(0.8);
  EXPECT_FLOAT_EQ(tip.contentRise(), DamageUI::kRiseHeight);
  EXPECT_FLOAT_EQ(tip.contentScale(), DamageUI::kRiseScale);
  EXPECT_FLOAT_EQ(tip.content().rise, DamageUI::kRiseHeight);
  // Brings the age to 2.1 s so that the tip is back in its pool. Reuse must reset rise and scale,
  // or the second showing would start high and enlarged.
  world.RunFor(1.2);
  EXPECT_EQ(&drawer.AddTimeTip(engine::Vector3(0), "+3"), &tip);
  EXPECT_EQ(tip.contentRise(), 0.0f);
  EXPECT_EQ(tip.contentScale(), 1.0f);
  EXPECT_NE(&drawer.AddExtraLifeTip(engine::Vector3(0), "+1"), &tip) << "each rising tip has its own template";
}

TEST_F(DamageNumbers, ANewDrawerStartsWithNoNumberShown) {
  drawer.ShowDamage(engine::Vector3(0), 1, false);
  // The count is static and so outlives any one drawer. Adding a new drawer must set it to 0 even
  // though the number shown just above has not expired, or stale numbers would use up the cap.
  engine::GameObject::Create("Another").AddComponent<WorldCanvasDrawer>();
  EXPECT_EQ(DamageUI::shownCount(), 0);
}

TEST_F(DamageNumbers, ReusedNumbersAllocateNothing) {
  // Three numbers of each kind made once.
  for (int i = 0; i < 9; ++i) drawer.ShowDamage(engine::Vector3(0), 1000000 + i, i % 3 == 1, i % 3 == 2);
  world.RunFor(1.1);
  // Counting starts after the warm-up numbers have been made and have expired; what remains is the
  // cost of reuse alone.
  CountedAllocations allocations;
  for (int i = 0; i < 3; ++i) {
    drawer.ShowDamage(engine::Vector3(0), 2000000 + i, false);
    drawer.ShowDamage(engine::Vector3(0), 3000000 + i, true);
    drawer.ShowDamage(engine::Vector3(0), 4000000 + i, false, true);
  }
  EXPECT_EQ(allocations.count(), 0u);
}

struct CountdownBars : DamageNumbers {
  // The body runs after the base fixture and the owner are built, so the world and its scope
  // already exist when the layouts are registered.
  CountdownBars() { scenes::RegisterLayouts(); }
  engine::GameObject& owner = engine::GameObject::Create("Turret");
};

TEST_F(CountdownBars, ABarFollowsThreeUnitsOverItsOwnerShowsItsFillAndGoesWithIt) {
  ui::TimerBar* bar = drawer.AddTimerBar("TimerBar", owner);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->transform().localScale(), engine::Vector3(WorldCanvasDrawer::kBarScale, WorldCanvasDrawer::kBarScale, 1));
  bar->SetFillValue(0.25f);
  EXPECT_FLOAT_EQ(bar->fillValue(), 0.25f);
  owner.transform().set_position(engine::Vector3(2, 0, 1));
  world.Step();
  const auto* rect = bar->gameObject().GetComponent<engine::RectTransform>();
  // The owner stands at (2, 0, 1), so the bar belongs at the canvas point of (2, 3, 1): three
  // units up, with x and z unchanged.
  EXPECT_EQ(rect->anchoredPosition(), drawer.WorldToAnchored(engine::Vector3(2, 3, 1)));
  engine::Destroy(owner);
  // Two steps are given between destroying the owner and expecting the bar to be switched off. The
  // bar's object itself stays alive, which is why it can still be read here and handed to the next
  // owner.
  world.Step();
  world.Step();
  EXPECT_FALSE(bar->gameObject().activeSelf());
  engine::GameObject& next = engine::GameObject::Create("NextTurret");
  EXPECT_EQ(drawer.AddTimerBar("TimerBar", next), bar) << "its pool hands it out again";
  EXPECT_TRUE(bar->gameObject().activeSelf());
  // An unknown bar name yields null, so callers have to check the result.
  EXPECT_EQ(drawer.AddTimerBar("NoSuchBar", next), nullptr);
}

}  // namespace
