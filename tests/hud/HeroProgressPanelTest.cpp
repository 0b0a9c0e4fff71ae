#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/HeroPowerFill.h"
#include "src/heroes/HeroPowerUpPanel.h"
#include "src/heroes/HeroProgressPanel.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroData.h"
#include "src/ui/widgets/SButton.h"
#include "tests/support/Allocations.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"

namespace {

using heroes::HeroPowerUpPanel;
using heroes::HeroProgressPanel;

// The end-of-run hero power block and power-up page over the small roster: the mage's power levels
// cost 100, 200, then 400; the top is level 4 (shown 5); each level adds 10, 20, 30 health and 1,
// 2, 3 damage; a run grants 20 power on top of its tokens.
struct HeroProgressPanels : testing_support::RosterFixture {
  void Start(int level, int power, int tokens) {
    Ready();
    mage = roster().GetCurrentHeroData();
    mage->powerLevel = level;
    mage->power = power;
    progress = &testing_support::InstantiatePanel<HeroProgressPanel>("HeroProgressPanel");
    powerUp = &testing_support::InstantiatePanel<HeroPowerUpPanel>("HeroPowerUpPanel");
    subs.Add<heroes::OnHeroPowerUpEvent>(this, &HeroProgressPanels::OnPowerUp);
    subs.Add<heroes::OnHeroProgressPanelProceedClickEvent>(this, &HeroProgressPanels::OnDone);
    progress->SetHeroProgress(tokens);
    progress->ShowHeroProgress();
  }
  void OnPowerUp(heroes::OnHeroPowerUpEventArgs* const& args) { powerUps.push_back(*args); }
  void OnDone() { ++done; }
  bool ButtonUp() const {
    const ui::SButton* button = powerUp->proceedButton();
    return button->gameObject().activeInHierarchy() && button->gameObject().transform().localScale().x > 0.99f;
  }
  void PressProceed() {
    powerUp->proceedButton()->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }

  player::HeroData* mage = nullptr;
  HeroProgressPanel* progress = nullptr;
  HeroPowerUpPanel* powerUp = nullptr;
  std::vector<heroes::OnHeroPowerUpEventArgs> powerUps;
  int done = 0;
  core::Subscriptions subs;
};

TEST_F(HeroProgressPanels, TheGainIsCreditedAtOnceAndAShortFillReportsDoneWithoutAPage) {
  Start(0, 0, 10);
  EXPECT_EQ(progress->powerGetted(), 30);
  EXPECT_EQ(mage->power, 30) << "credited before the fill runs";
  ASSERT_TRUE(world.RunUntil([&] { return progress->powerProgressText()->text() == "30/100"; }, 2.0));
  EXPECT_EQ(progress->powerLevelText()->text(), "1");
  EXPECT_FLOAT_EQ(progress->powerProgressBar()->fillAmount(), 0.3f);
  EXPECT_EQ(done, 0);
  ASSERT_TRUE(world.RunUntil([&] { return done == 1; }, 1.0));
  EXPECT_TRUE(powerUps.empty());
  EXPECT_FALSE(powerUp->content()->activeSelf());
  EXPECT_TRUE(progress->content()->activeSelf());
}

TEST_F(HeroProgressPanels, AHeroAtTheTopShowsMaxAndIsDoneAfterAQuarterSecond) {
  Start(4, 0, 500);
  world.RunFor(0.1);
  EXPECT_EQ(progress->powerLevelText()->text(), "5");
  EXPECT_EQ(progress->powerProgressText()->text(), "MAX");
  EXPECT_FLOAT_EQ(progress->powerProgressBar()->fillAmount(), 1.0f);
  EXPECT_EQ(done, 0);
  world.RunFor(0.2);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(powerUps.empty());
}

// 80 + 20 fill level 0 exactly: the page shows 1 to 2, 500 to 510 health, 50 to 51 damage; level
// 1 unlocks no perk, so the page moves on by itself and the progress is done a quarter second later.
TEST_F(HeroProgressPanels, ALevelGainedShowsThePowerUpPageWhichMovesOnByItself) {
  Start(0, 20, 60);
  ASSERT_TRUE(world.RunUntil([&] { return !powerUps.empty(); }, 3.0));
  const heroes::OnHeroPowerUpEventArgs& up = powerUps.front();
  EXPECT_EQ(up.startLevel, 0);
  EXPECT_EQ(up.levelsGained, 1);
  EXPECT_EQ(up.healthGained, 10);
  EXPECT_EQ(up.damageGained, 1);
  EXPECT_FALSE(progress->content()->activeSelf());
  ASSERT_TRUE(powerUp->content()->activeSelf());
  EXPECT_EQ(powerUp->levelText()->text(), "1");
  EXPECT_EQ(powerUp->newLevelText()->text(), "2");
  EXPECT_EQ(powerUp->healthText()->text(), "500");
  EXPECT_EQ(powerUp->newHealthText()->text(), "510");
  EXPECT_EQ(powerUp->damageText()->text(), "50");
  EXPECT_EQ(powerUp->newDamageText()->text(), "51");
  EXPECT_EQ(done, 0);
  ASSERT_TRUE(world.RunUntil([&] { return done == 1; }, 2.0));
  EXPECT_FALSE(ButtonUp()) << "nothing to press on the way";
  world.RunFor(1.0);
  EXPECT_EQ(done, 1);
}

// The mage's first perk unlocks at level 2: the page waits for its button, which opens the perk's
// page; that page moves on by itself, once.
TEST_F(HeroProgressPanels, EndingOnAPerksUnlockLevelWaitsForTheButtonAndShowsThePerk) {
  Start(1, 0, 180);
  ASSERT_TRUE(world.RunUntil([&] { return ButtonUp(); }, 4.0));
  ASSERT_EQ(powerUps.size(), 1u);
  EXPECT_EQ(powerUps.front().startLevel + powerUps.front().levelsGained, 2);
  world.RunFor(2.0);
  EXPECT_EQ(done, 0) << "the page waits for the player";
  PressProceed();
  EXPECT_FALSE(powerUp->powerUpContent()->activeSelf());
  ASSERT_TRUE(powerUp->perkUnlockContent()->activeSelf());
  EXPECT_EQ(powerUp->perkNameText()->text(), Hero(0).heroPerk1->GetPerkName());
  ASSERT_TRUE(world.RunUntil([&] { return done == 1; }, 3.0));
  world.RunFor(1.0);
  EXPECT_EQ(done, 1);
}

// Two levels passing the first perk's level (here 1) without ending on it show no perk page.
TEST_F(HeroProgressPanels, PassingAPerksLevelWithoutEndingOnItShowsNoPerkPage) {
  configs.perk1MageUnlockLevel = 2;
  configs.perk2UnlockLevel = 5;
  Start(0, 0, 280);
  ASSERT_TRUE(world.RunUntil([&] { return done == 1; }, 6.0));
  ASSERT_EQ(powerUps.size(), 1u);
  EXPECT_EQ(powerUps.front().levelsGained, 2);
  EXPECT_EQ(powerUps.front().healthGained, 30);
  EXPECT_FALSE(powerUp->perkUnlockContent()->activeSelf());
  EXPECT_EQ(mage->powerLevel, 2);
}

// The bar moves every step; its texts are rebuilt only when the numbers they show change, so steps
// between changes allocate nothing (the progress text here is too long to be kept without one).
TEST_F(HeroProgressPanels, AFillStepRewritesItsTextsOnlyWhenTheirNumbersChange) {
  configs.levelsTable = {1000000000};
  Ready();
  HeroProgressPanel& panel = testing_support::InstantiatePanel<HeroProgressPanel>("HeroProgressPanel");
  heroes::HeroPowerFill fill(roster(), 100000, 0, 100, 1e10f);  // a tenth of a power a step
  fill.SetViews(panel.powerLevelText(), panel.powerProgressBar(), panel.powerProgressText());
  fill.Show();
  EXPECT_EQ(panel.powerProgressText()->text(), "100000/1000000000");
  EXPECT_EQ(panel.powerLevelText()->text(), "1");
  {
    CountedAllocations counted;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(fill.Advance(), heroes::HeroPowerFill::Step::power);
      fill.Show();
    }
    EXPECT_EQ(counted.count(), 0u);
  }
  for (int i = 0; i < 6; ++i) {
    fill.Advance();
    fill.Show();
  }
  EXPECT_EQ(panel.powerProgressText()->text(), "100001/1000000000");
}

}  // namespace
