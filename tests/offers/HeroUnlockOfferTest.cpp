/*
 * Plays the hero unlock offer from the first turn to the purchase, driven by global events, clock
 * jumps and button presses. The base fixture configures the queue and starts a controller; a turn
 * event asks that controller for an offer, and the generate and check events that come back are
 * counted. Replacing the controller stands for a restart, so a restored offer has to come from the
 * NetworkPrefs record. The derived fixture adds the window, through which the hero is bought and
 * the queue is released.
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
#include "src/offers/HeroUnlockOfferController.h"
#include "src/offers/HeroUnlockOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/PopUpOffersController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/ui/offers/HeroUnlockOfferPanel.h"
#include "tests/offers/OffersFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using engine::TimeSpan;
using offers::PopUpOfferType;

// The queue configured with a 30-hour hero unlock offer; the list offers the locked ninja and
// robot and a name no hero has.
struct HeroUnlockOffer : testing_support::OffersFixture {
  // Subscriptions and queue configuration come before NewRun, which publishes the ready event at
  // once; the handlers would miss anything sent before they were added.
  HeroUnlockOffer() {
    subs.Add<offers::OnHeroUnlockOfferGenerateEvent>(this, &HeroUnlockOffer::OnGenerated);
    subs.Add<offers::OnHeroUnlockOfferCheckEvent>(this, &HeroUnlockOffer::OnChecked);
    queue = &engine::GameObject::Create("PopUpOffers").AddComponent<offers::PopUpOffersController>();
    Json entry = {{"isActive", 1}, {"duration", 30}, {"place", 0}, {"priority", 0}};
    queue->Read(Json{{"configs", Json::array({Json{{"heroUnlock", entry}}})}}.dump());
    NewRun();
  }
  void OnGenerated() { ++generated; }
  void OnChecked() { ++checked; }
  // A restart in small: the queue and the stored record stay, only the controller is replaced. The
  // step after Destroy gives the old one a frame to go before the next appears, and the hero list
  // is set before the ready event, so the controller has its candidates when it is told to start.
  void NewRun() {
    if (controller) {
      engine::Destroy(controller->gameObject());
      world.Step();
    }
    controller = &engine::GameObject::Create("HeroUnlock").AddComponent<offers::HeroUnlockOfferController>();
    controller->set_heroesList({"tkNinja", "tkRobot", "tkNoSuchHero"});
    core::GlobalEventManager::Get().GetEvent<offers::OnPopUpOffersControllerReadyEvent>().Publish();
  }
  void Turn() {
    core::GlobalEventManager::Get().GetEvent<offers::OnShowNextPopUpOfferEvent>().Publish(PopUpOfferType::heroUnlock);
  }
  std::string Offered() const {
    return controller->currentOffer() ? controller->currentOffer()->hero->heroName : std::string("(none)");
  }
  // Parses the stored text anew at each call, so a test sees what was saved and not what the
  // controller holds. It is meant for use after an offer was made; without one the key does not
  // exist.
  Json Record() { return Json::parse(NetworkPrefs::GetString("HeroUnlockOffer")); }

  offers::PopUpOffersController* queue = nullptr;
  offers::HeroUnlockOfferController* controller = nullptr;
  int generated = 0, checked = 0;
};

// The history decides who is next. After the ninja comes the robot, and the history holds both;
// with no listed locked hero left, the cycle restarts at the ninja and the history shrinks to that
// one name. The unknown name is passed over without ending the cycle.
TEST_F(HeroUnlockOffer, EachNewOfferTakesTheNextLockedHeroOfTheCycle) {
  Turn();
  EXPECT_EQ(Offered(), "tkNinja");
  EXPECT_EQ(generated, 1);
  Turn();  // a running offer is not popped up again
  EXPECT_EQ(generated, 1);
  EXPECT_EQ(checked, 1);
  NewRun();
  EXPECT_EQ(Offered(), "tkNinja");  // restored within its 30 hours

  struct Step {
    const char* hero;
    std::vector<std::string> history;
  };
  const Step steps[] = {{"tkRobot", {"tkNinja", "tkRobot"}}, {"tkNinja", {"tkNinja"}}};
  for (const Step& step : steps) {
    // One hour more than the 30 configured, so the stored offer has expired by the time the new
    // controller reads it.
    Later(TimeSpan::FromHours(31));
    NewRun();
    EXPECT_EQ(Offered(), "(none)");  // its time ran out before the start
    Turn();
    EXPECT_EQ(Offered(), step.hero);
    EXPECT_EQ(Record()["hero_name"], step.hero);
    EXPECT_EQ(Record()["generated_heroes"].get<std::vector<std::string>>(), step.history);
  }
}

// The mage is owned from the start and the other name belongs to no hero, so no candidate remains.
// The check event must still come, or the queue would wait on this offer for good.
TEST_F(HeroUnlockOffer, NoLockedHeroMeansNoOfferAndAnUntouchedStore) {
  controller->set_heroesList({"tkMage", "tkNoSuchHero"});
  Turn();
  EXPECT_EQ(Offered(), "(none)");
  EXPECT_EQ(checked, 1);
  EXPECT_FALSE(NetworkPrefs::HasKey("HeroUnlockOffer"));
}

struct HeroUnlockOfferPanel : HeroUnlockOffer {
  HeroUnlockOfferPanel() {
    panel = &testing_support::InstantiatePanel<ui::HeroUnlockOfferPanel>("HeroUnlockOfferPanel");
    world.Step();
  }
  ui::HeroUnlockOfferPanel* panel = nullptr;
};

TEST_F(HeroUnlockOfferPanel, APurchaseUnlocksTheHeroAndTheQueueGoesOnOnceThePopUpHides) {
  Turn();
  // Half a minute on, and one timer refresh, keep the minutes shown clear of the device clock's ticks.
  Later(TimeSpan::FromSeconds(30));
  world.RunFor(60.3);
  ASSERT_TRUE(panel->isShown());
  EXPECT_EQ(panel->title()->text(), "Unlock the hero: Ninja");
  EXPECT_EQ(panel->newPrice()->text(), "7.99$");
  // Just under 30 hours is one day and 5h 59m; the day is left out of the text.
  EXPECT_EQ(panel->timerText()->text(), "Ends in <color=#FCFE19FF>5h:59m");  // 30 hours: the hours part only
  EXPECT_FALSE(panel->perk1Name()->text().empty());
  ASSERT_NE(bar->Find(PopUpOfferType::heroUnlock), nullptr);

  // The store's answer is chosen before the press, because the press sets the purchase going.
  services::PurchaseStore::Get().set_result(services::PurchaseStore::Result::Success);
  panel->transform().Find("Window/Frame/buyButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  world.Step();
  EXPECT_NE(roster().GetHeroDataByName("tkNinja"), nullptr);
  EXPECT_TRUE(NetworkPrefs::HasKey("HeroUnlockOfferBuyTime"));
  EXPECT_EQ(Offered(), "(none)");  // its hero is owned now
  EXPECT_EQ(bar->Find(PopUpOfferType::heroUnlock), nullptr);
  // The purchase has already taken effect here, but the queue is released only when the window has
  // hidden, hence the wait of up to two seconds that follows.
  EXPECT_EQ(checked, 0);
  ASSERT_TRUE(world.RunUntil([&] { return checked == 1; }, 2.0));
  EXPECT_FALSE(panel->isShown());
  // The next turn offers the next locked hero.
  Turn();
  EXPECT_EQ(Offered(), "tkRobot");
}

}  // namespace
