/*
 * Covers which owned hero the upgrade offer picks, when the offer ends early, and what a purchase
 * changes. The choice rests on the hero's power level band, play time and the history of heroes
 * already offered, which outlives the controller in the NetworkPrefs record. Tests set up the
 * roster first, then publish a turn and read the controller's current offer; the generate and
 * check events are counted on the way. The derived fixture adds the window to buy from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/World.h"
#include "services/PurchaseStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/offers/HeroUpgradeOfferController.h"
#include "src/offers/HeroUpgradeOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/PopUpOffersController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/ui/offers/HeroUpgradeOfferPanel.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using engine::TimeSpan;
using offers::PopUpOfferType;
using Level = offers::HeroUpgradeOfferController::Level;

// The queue configured with a 30-hour hero upgrade offer; bands [0, 2) sell level 2, [2, 4) level 4.
struct HeroUpgradeOffer : testing_support::OffersFixture {
  HeroUpgradeOffer() {
    subs.Add<offers::OnHeroUpgradeOfferGenerateEvent>(this, &HeroUpgradeOffer::OnGenerated);
    subs.Add<offers::OnHeroUpgradeOfferCheckEvent>(this, &HeroUpgradeOffer::OnChecked);
    queue = &engine::GameObject::Create("PopUpOffers").AddComponent<offers::PopUpOffersController>();
    Json entry = {{"isActive", 1}, {"duration", 30}, {"place", 0}, {"priority", 0}};
    queue->Read(Json{{"configs", Json::array({Json{{"heroUpgrade", entry}}})}}.dump());
    NewRun();
  }
  void OnGenerated() { ++generated; }
  void OnChecked() { ++checked; }
  // Replaces the controller while the queue, the roster and the stored record stay. The levels are
  // set before the ready event, so the new controller knows its bands when it starts.
  void NewRun() {
    if (controller) {
      engine::Destroy(controller->gameObject());
      world.Step();
    }
    controller = &engine::GameObject::Create("HeroUpgrade").AddComponent<offers::HeroUpgradeOfferController>();
    // The bands meet at 2 without overlapping: power levels 0 and 1 lead to level 2, levels 2 and
    // 3 to level 4. A hero raised to 2 therefore leaves the first band and enters the second.
    controller->set_levels({Level{0, 2, 2, 9.99f, shop::SpecialOfferType::special_offer_4},
                            Level{2, 4, 4, 19.99f, shop::SpecialOfferType::special_offer_6}});
    core::GlobalEventManager::Get().GetEvent<offers::OnPopUpOffersControllerReadyEvent>().Publish();
  }
  void Turn() {
    core::GlobalEventManager::Get().GetEvent<offers::OnShowNextPopUpOfferEvent>().Publish(PopUpOfferType::heroUpgrade);
  }
  std::string Offered() const {
    return controller->currentOffer() ? controller->currentOffer()->hero->heroName : std::string("(none)");
  }
  // The ninja joins the roster, played more than the mage.
  void OwnNinja() {
    // The ninja must join first, since Owned(1) is its place in the roster. Its 500 against the
    // mage's 100 puts the play time order opposite to the roster order, so a pick by position
    // would show up in the tests.
    roster().CheckHeroControllerAndOpenHero("tkNinja");
    Owned(0)->playTime = 100;
    Owned(1)->playTime = 500;
  }

  offers::PopUpOffersController* queue = nullptr;
  offers::HeroUpgradeOfferController* controller = nullptr;
  int generated = 0, checked = 0;
};

// The ninja leads with 500, then the mage is the one not yet offered. On the third turn both are
// in the history, so the cycle restarts; the mage was last and is left out, which gives the ninja
// again.
TEST_F(HeroUpgradeOffer, TheMostPlayedFittingHeroComesFirstAndACycleNeverRepeatsTheLastOne) {
  OwnNinja();
  const char* expected[] = {"tkNinja", "tkMage", "tkNinja"};
  for (const char* hero : expected) {
    Turn();
    EXPECT_EQ(Offered(), hero);
    Later(TimeSpan::FromHours(31));
    NewRun();
    EXPECT_EQ(Offered(), "(none)");  // its time ran out before the start
  }
  // The restart cleared the earlier names, so only the third offer's hero is recorded.
  EXPECT_EQ(Json::parse(NetworkPrefs::GetString("HeroUpgradeOffer"))["generated_heroes"],
            Json::array({"tkNinja"}));
  // One for each turn; the restarts in between generated nothing.
  EXPECT_EQ(generated, 3);
}

TEST_F(HeroUpgradeOffer, ALoneHeroOfferedLastIsNotOfferedAgainAndAPowerUpElsewhereEndsTheOffer) {
  Turn();
  EXPECT_EQ(Offered(), "tkMage");
  Owned(0)->powerLevel = 2;  // raised on the heroes screen into the next band
  // Writing the field alone tells no one; this event makes the controller look at its hero again
  // and drop the offer, as level 2 is outside [0, 2).
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
  EXPECT_EQ(Offered(), "(none)");
  // At level 2 the mage fits the second band, so it is the history and not the band that rules it
  // out here.
  Turn();  // the cycle restarts without the hero offered last: no one is left
  EXPECT_EQ(Offered(), "(none)");
  // The single check belongs to the turn that found no hero. Neither making the offer nor ending
  // it through the heroes update moved the queue on.
  EXPECT_EQ(checked, 1);
}

struct HeroUpgradeOfferPanel : HeroUpgradeOffer {
  HeroUpgradeOfferPanel() {
    panel = &testing_support::InstantiatePanel<ui::HeroUpgradeOfferPanel>("HeroUpgradeOfferPanel");
    world.Step();
  }
  ui::HeroUpgradeOfferPanel* panel = nullptr;
};

TEST_F(HeroUpgradeOfferPanel, APurchaseRaisesTheHeroAndTheQueueGoesOnOnceThePopUpHides) {
  Turn();
  world.RunFor(0.3);
  ASSERT_TRUE(panel->isShown());
  // The window shows levels one higher than they are stored: the level sold is 2 and reads as 3.
  EXPECT_EQ(panel->title()->text(), "Mage: power level 3");
  EXPECT_EQ(panel->nextLevel()->text(), "3");
  // The roster's health at the level sold: its base and the level table's step.
  const int health = static_cast<int>(roster().GetHealthOnLevel(*Owned(0), 2));
  // The figure is taken before the purchase, which overwrites the hero's own health. Checking that
  // it is larger matters, because otherwise the equality after the purchase could hold without any
  // raise.
  EXPECT_GT(health, static_cast<int>(Owned(0)->health));
  EXPECT_EQ(panel->healthNext()->text(), "<color=#BDFE42FF>" + std::to_string(health) + "</color>");
  EXPECT_EQ(panel->timerText()->text(), "Ends in <size=55><color=#FCFE19FF>5h:59m");
  ASSERT_NE(bar->Find(PopUpOfferType::heroUpgrade), nullptr);

  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
  panel->transform().Find("Window/Frame/buyButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  world.Step();
  EXPECT_EQ(Owned(0)->powerLevel, 2);
  EXPECT_EQ(Owned(0)->health, static_cast<float>(health));
  EXPECT_TRUE(NetworkPrefs::HasKey("HeroUpgradeOfferBuyTime"));
  // Level 2 is the excluded upper end of the first band. The second band would fit, but a new
  // offer waits for the queue's next turn.
  EXPECT_EQ(Offered(), "(none)");  // out of its band now
  EXPECT_EQ(bar->Find(PopUpOfferType::heroUpgrade), nullptr);
  // As the window has to hide before the queue goes on, the check event is waited for and not
  // expected at once.
  ASSERT_TRUE(world.RunUntil([&] { return checked == 1; }, 2.0));
  EXPECT_FALSE(panel->isShown());
}

}  // namespace
