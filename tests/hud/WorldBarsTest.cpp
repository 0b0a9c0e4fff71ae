/*
 * Checks the bars drawn over characters, and the screen's own health bar, inside a running offline
 * level. The fixture enters the level and fetches the hero's bar; the tests then change game
 * components or call the bars directly, and read the widgets back. Some widgets change within the
 * call that sets them, while positions and trails follow frame by frame, so the world is stepped
 * before those are read. Pooling is seen from outside, through the addresses and active flags of
 * bars that were given back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HealthBarController.h"
#include "src/hud/HeroUI.h"
#include "src/hud/MobHealthBar.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/mobs/MobType.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/shop/Gold.h"
#include "src/ui/WorldCanvasDrawer.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::PlayerHealthBar;

// The run level with its hero, whose bar stands on the world canvas.
struct WorldBars : ::testing::Test {
  // A failed ASSERT here makes the test framework skip the test body, so the tests use hero and
  // bar without null checks of their own.
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    hero = run::GameManager::Get().GetCurrentPlayer();
    ASSERT_NE(hero, nullptr);
    bar = hero->GetComponent<player::PlayerHealth>()->GetHPBar();
    ASSERT_NE(bar, nullptr);
  }
  // The widget's object must carry a RectTransform, since the result is dereferenced unchecked.
  static engine::Vector2 At(const engine::Component& widget) {
    return widget.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::GameObject* hero = nullptr;
  PlayerHealthBar* bar = nullptr;
};

TEST_F(WorldBars, TheHeroBarStandsOverTheHeroAtHalfScaleWithItsNumbersPanel) {
  ui::WorldCanvasDrawer& drawer = ui::WorldCanvasDrawer::Get();
  // Two places, so a bar that merely happened to start in the right spot cannot pass.
  for (const engine::Vector3 to : {engine::Vector3(2, 0, 1), engine::Vector3(-3, 0, 4)}) {
    hero->transform().set_position(to);
    world.Step();
    // The expected point is projected from kHeight above the hero's position, not from the
    // position itself. Projection is compared with a small tolerance, but the numbers panel must
    // match the bar exactly.
    const engine::Vector2 over = drawer.WorldToAnchored(to + engine::Vector3(0, PlayerHealthBar::kHeight, 0));
    EXPECT_NEAR(At(*bar).x, over.x, 1e-3f);
    EXPECT_NEAR(At(*bar).y, over.y, 1e-3f);
    EXPECT_EQ(bar->numbersPanel()->anchoredPosition(), At(*bar)) << "the counters travel with the bar";
  }
  EXPECT_EQ(bar->transform().localScale(), engine::Vector3(0.5f, 0.5f, 1));
  EXPECT_EQ(bar->numbersPanel()->localScale(), engine::Vector3(0.5f, 0.5f, 1));
  EXPECT_NE(bar->numbersPanel()->parent(), &bar->transform()) << "the numbers layer stands over every bar";
  // A point behind the camera lands off the canvas.
  const engine::Vector2 behind = drawer.WorldToAnchored(engine::Vector3(0, 200, -500));
  EXPECT_LT(behind.x, -10000.0f);
}

// A bar given back is taken again before a new one is made; its counters go with it.
TEST_F(WorldBars, BarsComeFromPoolsAndGoBack) {
  ui::WorldCanvasDrawer& drawer = ui::WorldCanvasDrawer::Get();
  PlayerHealthBar& taken = drawer.TakePlayerBar();
  // The hero still holds its own bar, so the drawer has to hand out a different one.
  EXPECT_NE(&taken, bar);
  EXPECT_TRUE(taken.numbersPanel()->gameObject().activeSelf());
  ui::WorldCanvasDrawer::ReturnBar(taken);
  EXPECT_FALSE(taken.gameObject().activeSelf());
  // The same address shows that the returned bar was reused and no new one was made.
  EXPECT_EQ(&drawer.TakePlayerBar(), &taken);

  hud::MobHealthBar& common = drawer.TakeMobBar(mobs::MobType::common);
  hud::MobHealthBar& miniboss = drawer.TakeMobBar(mobs::MobType::miniboss);
  EXPECT_GT(miniboss.transform().GetComponent<engine::RectTransform>()->sizeDelta().x,
            common.transform().GetComponent<engine::RectTransform>()->sizeDelta().x);
  ui::WorldCanvasDrawer::ReturnBar(common);
  EXPECT_EQ(&drawer.TakeMobBar(mobs::MobType::common), &common);
  EXPECT_NE(&drawer.TakeMobBar(mobs::MobType::elite), &common) << "each kind has its own pool";
}

TEST_F(WorldBars, ThreeGoldPickUpsShowTheirSumAndPayItTwoSecondsAfterTheLast) {
  auto* counter = hero->GetComponent<hud::HeroUI>();
  ASSERT_NE(counter, nullptr);
  const std::int64_t before = shop::Gold::GetCurrentGold();
  // Each pick-up comes 1.5 s after the one before, within the two-second wait, so the wait starts
  // over and the sum grows: 5, 10, 15.
  for (const char* shown : {"5", "10", "15"}) {
    counter->AddGoldVal(5);
    EXPECT_EQ(bar->goldText()->text(), shown);
    EXPECT_TRUE(bar->goldPanel()->activeSelf());
    world.RunFor(1.5);
  }
  EXPECT_EQ(shop::Gold::GetCurrentGold(), before) << "nothing is paid while pick-ups keep coming";
  // The loop ended 1.5 s after the last pick-up. This brings it to 1.9 s, still unpaid; the next
  // 0.2 s brings it to 2.1 s, and the whole 15 is paid in one go.
  world.RunFor(0.4);
  EXPECT_EQ(shop::Gold::GetCurrentGold(), before);
  world.RunFor(0.2);
  EXPECT_EQ(shop::Gold::GetCurrentGold(), before + 15);
  EXPECT_EQ(counter->curGold(), 0);
  EXPECT_EQ(bar->goldText()->text(), "");
  EXPECT_FALSE(bar->goldPanel()->activeSelf());
}

TEST_F(WorldBars, TheShieldFillsItsPartOfTheHeroBarAndABarWithoutOneLogs) {
  auto* shield = hero->GetComponent<player::Shield>();
  hero->GetComponent<player::PlayerParams>()->maxHp.baseValue = 300;
  // 150 of shield against a maximum of 300 fills half of the part.
  shield->SetHealth(150);
  EXPECT_NEAR(bar->shieldBar()->fillAmount(), 0.5f, 0.01f);
  EXPECT_TRUE(bar->shield()->activeSelf());
  shield->SetHealth(0);
  EXPECT_EQ(bar->shieldBar()->fillAmount(), 0.0f);
  EXPECT_FALSE(bar->shield()->activeSelf());

  std::vector<std::string> errors;
  // The listener writes to the local errors vector by reference, so it has to be removed before
  // the test returns.
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
  });
  ui::WorldCanvasDrawer::Get().TakeMobBar(mobs::MobType::common).UpdateShieldBar(0.5f);
  engine::Log::RemoveListener(listener);
  // Comparing the whole vector demands exactly one error, so a second message would fail the test
  // as well.
  EXPECT_EQ(errors, std::vector<std::string>{"hp bar hasn't a shield bar"});
}

// The screen HUD's own bar follows the own hero's hit points, its maximum and its shield.
TEST_F(WorldBars, TheHudBarShowsTheOwnHerosHealthAndShield) {
  hud::HealthBarController* hudBar = hud::HealthBarController::Get();
  ASSERT_NE(hudBar, nullptr);
  auto* params = hero->GetComponent<player::PlayerParams>();
  auto* health = hero->GetComponent<player::PlayerHealth>();
  params->maxHp.baseValue = 600;
  // The new base value is worked into the full value here, before SetHealth draws the label and
  // the fill: 300 of 600 is one half.
  params->maxHp.UpdateFullVal();
  health->SetHealth(300);
  EXPECT_EQ(hudBar->healthLabel()->text(), "300/600");
  EXPECT_FLOAT_EQ(hudBar->healthBarFill()->fillAmount(), 0.5f);
  params->maxHp.baseValue = 900;
  params->maxHp.UpdateFullVal();
  // Health did not change, so the new maximum is pushed to the bar by hand.
  params->UpdateUI();
  EXPECT_EQ(hudBar->healthLabel()->text(), "300/900") << "a new maximum reaches the bar without a hit";

  auto* shield = hero->GetComponent<player::Shield>();
  // 450 of 900 is one half, shown on the back layer while the front one stays empty.
  shield->SetHealth(450);
  EXPECT_FLOAT_EQ(hudBar->shieldBarBack()->fillAmount(), 0.5f);
  EXPECT_EQ(hudBar->shieldBarFront()->fillAmount(), 0.0f);
  // The layer changed within SetHealth, but its trail moves in the frame update and needs a step
  // to catch up.
  world.Step();
  EXPECT_FLOAT_EQ(hudBar->barBackBg()->fillAmount(), 0.5f) << "the trail stands with its layer";
  shield->SetHealth(0);
  EXPECT_EQ(hudBar->shieldBarBack()->fillAmount(), 0.0f);
  // After one frame the trail must have left 0.5 without having reached 0, which proves that it
  // slides instead of jumping.
  world.Step();
  const float falling = hudBar->barBackBg()->fillAmount();
  EXPECT_GT(falling, 0.0f);
  EXPECT_LT(falling, 0.5f);
  // Half a bar at kShieldSpeed per second takes 0.5 / kShieldSpeed seconds; the extra 0.2 s covers
  // the rounding to whole frames.
  world.RunFor(0.5 / hud::HUDManager::kShieldSpeed + 0.2);
  EXPECT_EQ(hudBar->barBackBg()->fillAmount(), 0.0f);
}

// Each layer choice and the trails' rules on the bar alone; a maximum of 0 empties the fill.
TEST_F(WorldBars, TheHudBarsShieldLayersAndTrails) {
  hud::HealthBarController& hudBar = *hud::HealthBarController::Get();
  struct Case {
    hud::ShieldBar bar;
    float front, back;
  };
  // The same amounts go in each time and the choice of layer decides the result: front gives 0.3
  // over a full back, back gives an empty front over 0.3, and both leaves the two layers empty.
  // The cases run on one bar, so from the second on the trails have to fall from where the last
  // case left them.
  for (const Case& c : {Case{hud::ShieldBar::front, 0.3f, 1.0f}, Case{hud::ShieldBar::back, 0.0f, 0.3f},
                        Case{hud::ShieldBar::both, 0.0f, 0.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.bar));
    hudBar.SetShield(c.bar, 0.3f, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(hudBar.shieldBarFront()->fillAmount(), c.front);
    EXPECT_FLOAT_EQ(hudBar.shieldBarBack()->fillAmount(), c.back);
    world.RunFor(2.0);
    EXPECT_FLOAT_EQ(hudBar.barFrontBg()->fillAmount(), c.front) << "a trail rests on its layer, never below";
    EXPECT_FLOAT_EQ(hudBar.barBackBg()->fillAmount(), c.back);
  }
  // The back trail waits while the front one is still above emptyHp.
  hudBar.SetShield(hud::ShieldBar::front, 0.8f, 1.0f, 0.05f);
  // This step lifts the trails to 0.8 and 1. Both layers are then emptied, and the front trail
  // starts down from 0.8, far above the 0.05 given as the limit, so the back trail must still read
  // exactly 1.
  world.Step();
  hudBar.SetShield(hud::ShieldBar::both, 0.0f, 0.5f, 0.05f);
  world.Step();
  EXPECT_LT(hudBar.barFrontBg()->fillAmount(), 0.8f);
  EXPECT_FLOAT_EQ(hudBar.barBackBg()->fillAmount(), 1.0f);

  // With a maximum of 0 there is no ratio to take: the label still prints both numbers and the
  // fill is 0.
  hudBar.SetHealth(5, 0);
  EXPECT_EQ(hudBar.healthLabel()->text(), "5/0");
  EXPECT_EQ(hudBar.healthBarFill()->fillAmount(), 0.0f);
}

TEST_F(WorldBars, TheStackBadgeStandsInTheLevelsPlace) {
  bar->UpdateStacks(3);
  EXPECT_FALSE(bar->level()->gameObject().activeSelf());
  EXPECT_TRUE(bar->stacksBg()->activeSelf());
  EXPECT_EQ(bar->stacksText()->text(), "3");
  // A count of 0 switches the badge off: the level returns and the text is cleared, so no old
  // number is left behind.
  bar->UpdateStacks(0);
  EXPECT_TRUE(bar->level()->gameObject().activeSelf());
  EXPECT_FALSE(bar->stacksBg()->activeSelf());
  EXPECT_EQ(bar->stacksText()->text(), "");
}

// A mob out of the scene keeps its bar for kTimeToHide seconds; one in the scene never times out.
TEST_F(WorldBars, AMobGoneFromTheSceneForOverFiveSecondsHasItsBarHidden) {
  // Makes a mob with 100 hit points and a bar height. The returned reference belongs to the world
  // and ends with the mob.
  auto make = [](const char* name) -> player::MobHealth& {
    engine::GameObject& mob = engine::GameObject::Create(name);
    mob.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
    auto& health = mob.AddComponent<player::MobHealth>();
    health.SetHpBarHeight(2.5f);
    return health;
  };
  player::MobHealth& gone = make("Gone");
  player::MobHealth& staying = make("Staying");
  // The bars are looked up after the mobs have had a frame to run.
  world.Step();
  ASSERT_NE(gone.GetHpBar(), nullptr);
  EXPECT_EQ(gone.GetHpBar()->mobHealth(), &gone);
  gone.gameObject().SetActive(false);
  // Stops 0.2 s short of the limit; the following 0.4 s ends 0.2 s past it, so the two checks
  // enclose the moment of hiding.
  world.RunFor(hud::MobHealthBar::kTimeToHide - 0.2);
  EXPECT_TRUE(gone.isHpBarShown());
  world.RunFor(0.4);
  EXPECT_FALSE(gone.isHpBarShown());
  // Hiding is done by alpha. The mob still holds its bar, which is why GetHpBar can be
  // dereferenced here.
  EXPECT_EQ(gone.GetHpBar()->canvasGroup()->alpha(), 0.0f);
  EXPECT_TRUE(staying.isHpBarShown());

  // Fetched before the mob is destroyed, because staying cannot be used afterwards. The pooled bar
  // outlives its mob and is merely switched off.
  hud::MobHealthBar* bar = staying.GetHpBar();
  engine::Destroy(staying.gameObject());
  world.Step();
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "the mob's bar went back to its pool";
}

// The level badge stands on the numbers layer, over every bar, where its bar stands; it shows and
// hides with the bar and leaves with it.
TEST_F(WorldBars, AMobsLevelBadgeTravelsWithItsBarOverTheOtherBars) {
  engine::GameObject& mob = engine::GameObject::Create("Mob");
  mob.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
  auto& health = mob.AddComponent<player::MobHealth>();
  health.SetHpBarHeight(2.5f);
  mob.transform().set_position(engine::Vector3(2, 0, 3));
  world.Step();
  hud::MobHealthBar* mobBar = health.GetHpBar();
  ASSERT_NE(mobBar, nullptr);
  engine::RectTransform* badge = mobBar->levelPanel();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->parent(), bar->numbersPanel()->parent()) << "the hero bar's numbers share the layer";
  EXPECT_EQ(mobBar->level()->text(), "1");
  // The label is a child of the badge, so moving or fading the badge takes the number along.
  EXPECT_EQ(mobBar->level()->transform().parent(), badge);
  const auto* barRect = mobBar->gameObject().GetComponent<engine::RectTransform>();
  EXPECT_EQ(badge->anchoredPosition(), barRect->anchoredPosition());
  EXPECT_TRUE(badge->gameObject().activeSelf());
  EXPECT_EQ(badge->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);

  // Hiding fades the bar and its badge to alpha 0, whereas destroying the mob below deactivates
  // the badge's object.
  health.HideHpBar();
  world.Step();
  EXPECT_EQ(mobBar->canvasGroup()->alpha(), 0.0f);
  EXPECT_EQ(badge->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f) << "a hidden bar shows no level";

  engine::Destroy(mob);
  world.Step();
  EXPECT_FALSE(badge->gameObject().activeSelf()) << "the badge went back to the pool with its bar";
}

}  // namespace
