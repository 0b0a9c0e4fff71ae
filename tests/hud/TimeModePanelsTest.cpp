/*
 * Plays the end of a time-mode run with the controller, the advertisement front and the time-over
 * panel connected through global events. The fixture builds an offline world, publishes the
 * time-over event, lets simulated time run until the panel is up, and then presses a button or
 * waits. Results are read from counters raised by the fixture's own event handlers, and from the
 * hero's health and the crystal balance. A case that needs another starting state goes through
 * Restarted, which rebuilds the world before anything is published. The last test drives the
 * rewards panel without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsManager.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/modes/timemode/TimeModeRewardsPanel.h"
#include "src/modes/timemode/TimeModeTimeOverPanel.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using modes::TimeModeTimeOverPanel;
using player::PlayerHealth;
using Sdk = services::AdsMediationSdk;

constexpr int kHeroHp = 100;

// A time-mode run of one offline player: the controller, the advertisement front, the time-over
// panel and the own hero.
class TimeOver : public ::testing::Test {
 protected:
  // Runs after the member initialisers below, so this first build has 30 crystals, advertisements
  // on and no pass.
  TimeOver() { Build(); }

  // The subscriptions are dropped before the world they were made in restarts. The member scope
  // was opened on client 0 as it stood before, so a second scope is opened on client 0 as it
  // stands after the restart, and Build then works inside that one.
  void Restarted(int crystalsHeld, bool canShowAds = true, bool pass = false) {
    subs.reset();
    world.Restart(0);
    scopeAgain.reset();
    scopeAgain.emplace(world.client(0));
    defeats = addTimes = purchaseFails = 0;
    // These three settings must be in place before Build, which passes crystals to the store,
    // showAds to the advertisement controller and heroicPass to the current event.
    crystals = crystalsHeld;
    showAds = canShowAds;
    heroicPass = pass;
    Build();
  }

  // The order counts: subs must hold a value before handlers are added to it, and the "Hero"
  // template must be registered before CreatePlayer asks for it by name.
  void Build() {
    subs.emplace();
    testing_support::LoadStore("a", {{"TutorialPassed", 1}, {"Crystals", crystals}});
    run::GameModeController::set_gameMode(run::GameModeType::time);
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    client.set_offlineMode(true);
    client.CreateRoom("HeroicChallenge");
    engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
      go.set_tag("Player");
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<PlayerHealth>();
    });
    engine::GameObject::Create("TimeModeController").AddComponent<modes::TimeModeController>();
    auto event = std::make_shared<events::GameEventChallengeData>();
    event->isHeroicPassActive = heroicPass;
    events::GameEventsManager::Get().SetCurrentEvent(event);
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    ads.AddComponent<backend::AppLovinManager>();
    ads.AddComponent<backend::ADSController>().set_canShowAds(showAds);
    core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
    panel = &testing_support::InstantiatePanel<TimeModeTimeOverPanel>("TimeModeTimeOverPanel");
    subs->Add<core::EndGameEvent>(this, &TimeOver::OnEndGame);
    subs->Add<modes::OnAddTimeEvent>(this, &TimeOver::OnAddTime);
    subs->Add<shop::OnPurchaseForCrystalsFailEvent>(this, &TimeOver::OnPurchaseFail);
    hero = run::GameManager::Get().CreatePlayer("Hero", "model", kHeroHp, 10, "hero");
    world.RunFor(1.5);
  }
  void OnEndGame(core::EndGameEventArgs* const&) { ++defeats; }
  void OnAddTime() { ++addTimes; }
  void OnPurchaseFail() { ++purchaseFails; }

  PlayerHealth& Health() { return *hero->GetComponent<PlayerHealth>(); }
  // Handlers run inside Publish, so a test can check the hero or the defeat count on the very next
  // line. No simulated time passes in between, which makes overAt the moment of the event itself.
  void TimeIsOver() {
    core::GlobalEventManager::Get().GetEvent<modes::OnTimeOverEvent>().Publish();
    overAt = engine::Time::time();
  }
  // Waits half a second longer than the panel's own delay, so with the 2 s delay it gives up after
  // 2.5 s and returns false.
  bool Shown() {
    return world.RunUntil([&] { return panel->isShown(); }, TimeOverPanelDelay() + 0.5);
  }
  static double TimeOverPanelDelay() { return TimeModeTimeOverPanel::kShowDelay; }
  // The found transform is dereferenced unchecked, so the path must exist in the panel's layout.
  engine::GameObject& Part(const char* path) { return engine::Layouts::Find(&panel->gameObject(), path)->gameObject(); }

  // Members are destroyed from the last to the first: the subscriptions go before the scopes, and
  // the world goes last.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  std::optional<engine::ContextScope> scopeAgain;
  int crystals = 30;
  bool showAds = true;
  bool heroicPass = false;
  // Neither pointer is owned here. Build sets both again, so one copied before Restarted must not
  // be used after it.
  TimeModeTimeOverPanel* panel = nullptr;
  engine::GameObject* hero = nullptr;
  int defeats = 0;
  int addTimes = 0;
  int purchaseFails = 0;
  double overAt = 0;
  std::optional<core::Subscriptions> subs;
};

// The default 30 crystals are exactly the price, which is why the balance ends at 0.
TEST_F(TimeOver, ThirtyCrystalsAtThreeContinueOnceAndTheSecondTimeOverLosesAtOnce) {
  TimeIsOver();
  EXPECT_TRUE(Health().isDead()) << "the hero stands while the panel decides";
  EXPECT_EQ(panel->description()->text().rfind("+90<size=47>", 0), 0u) << panel->description()->text();
  ASSERT_TRUE(Shown());
  EXPECT_NEAR(engine::Time::time() - overAt, TimeModeTimeOverPanel::kShowDelay, 0.05);
  ASSERT_TRUE(world.RunUntil([&] { return panel->timerText()->text() == "3"; }, 3.0));
  panel->OnCrystalsButtonClick();
  EXPECT_EQ(shop::Crystals::GetAllCrystals(), 0);
  EXPECT_EQ(addTimes, 1);
  EXPECT_FALSE(panel->isShown());
  EXPECT_FALSE(Health().isDead());
  EXPECT_TRUE(Health().isImmortal());
  // Ten seconds outlast both the roughly 3 s left on the countdown and the 4 s of immunity, so a
  // single wait covers both checks.
  world.RunFor(10.0);
  EXPECT_EQ(defeats, 0) << "the countdown stopped";
  EXPECT_FALSE(Health().isImmortal()) << "immune for 4 s only";

  // The run has already been continued once. The defeat is therefore counted during Publish, with
  // no delay, and the wait that follows proves that the panel does not come up late.
  TimeIsOver();
  EXPECT_EQ(defeats, 1);
  world.RunFor(TimeModeTimeOverPanel::kShowDelay + 0.5);
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(addTimes, 1);
}

TEST_F(TimeOver, FiveSecondsWithoutAChoiceLoseTheRun) {
  TimeIsOver();
  // The limit leaves two seconds over the expected seven, so a slightly late defeat is reported by
  // the time check below instead of by this wait.
  ASSERT_TRUE(world.RunUntil([&] { return defeats > 0; }, 9.0));
  EXPECT_NEAR(engine::Time::time() - overAt, 7.0, 0.1) << "5 s of countdown after the 2 s delay";
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(addTimes, 0);
}

TEST_F(TimeOver, TooFewCrystalsOpenTheShopWhichHoldsTheCountdown) {
  // One crystal short of the 30 that the first test pays.
  Restarted(29);
  TimeIsOver();
  ASSERT_TRUE(Shown());
  world.RunFor(1.0);
  panel->OnCrystalsButtonClick();
  EXPECT_EQ(purchaseFails, 1);
  EXPECT_TRUE(panel->isShopShown());
  EXPECT_EQ(shop::Crystals::GetAllCrystals(), 29);
  const float left = panel->curTime();
  // Twice the length of the whole countdown: if the shop did not hold it, the run would be lost
  // here. The remaining time is compared exactly because not even one frame may be taken from it.
  world.RunFor(10.0);
  EXPECT_EQ(panel->curTime(), left);
  EXPECT_EQ(defeats, 0);
  EXPECT_EQ(addTimes, 0);
}

TEST_F(TimeOver, AnAdvertisementContinuesOnlyWhenWatchedAndThePassNeedsNone) {
  struct Case {
    const char* name;
    bool pass;
    Sdk::ShowOutcome outcome;
    int addTimes;
    int defeats;
  };
  // The pass row uses Skip on purpose: if an advertisement were shown, it would not count as
  // watched, so the added time can come from the pass alone.
  const Case cases[] = {{"watched", false, Sdk::ShowOutcome::Finish, 1, 0},
                        {"skipped", false, Sdk::ShowOutcome::Skip, 0, 1},
                        {"failed", false, Sdk::ShowOutcome::Fail, 0, 1},
                        {"heroic pass", true, Sdk::ShowOutcome::Skip, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh run, since a continue can be used once and a defeat ends the run.
    // Holding 0 crystals rules out paying as the way on.
    Restarted(0, true, c.pass);
    Sdk::Get().SetShowOutcome(c.outcome);
    TimeIsOver();
    // Read before the panel is up: the button's content is already chosen once the event has been
    // handled.
    EXPECT_EQ(Part("frame/buttons/ADButton/freeContent").activeSelf(), c.pass);
    EXPECT_EQ(Part("frame/buttons/ADButton/adsContent").activeSelf(), !c.pass);
    ASSERT_TRUE(Shown());
    panel->OnADButtonClick();
    // Shorter than the 5 s countdown, so a defeat counted here comes from the skipped or failed
    // advertisement and not from the clock.
    world.RunFor(2.0);
    EXPECT_EQ(addTimes, c.addTimes);
    EXPECT_EQ(defeats, c.defeats);
    EXPECT_FALSE(panel->isShown());
    EXPECT_EQ(Health().isDead(), c.addTimes == 0);
  }
}

TEST_F(TimeOver, WithoutAdvertisementsTheCrystalsButtonStandsAloneInTheMiddle) {
  for (const bool canShowAds : {true, false}) {
    SCOPED_TRACE(canShowAds);
    Restarted(30, canShowAds);
    EXPECT_EQ(Part("frame/buttons/ADButton").activeSelf(), canShowAds);
    // The sign tells the layouts apart: left of the centre beside the advertisement button,
    // exactly 0 when that button is gone.
    const float x = Part("frame/buttons/crystalsButton").GetComponent<engine::RectTransform>()->anchoredPosition().x;
    if (canShowAds) {
      EXPECT_LT(x, 0.0f);
    } else {
      EXPECT_EQ(x, 0.0f);
    }
  }
}

// The points panel pulses when a payout lands: up to twice its size, then back.
TEST(TimeModeRewards, APayoutPulsesTheContent) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a", {});
  auto& panel = testing_support::InstantiatePanel<modes::TimeModeRewardsPanel>("TimeModeRewardsPanel");
  EXPECT_EQ(panel.progressBar()->fillAmount(), 0.0f);
  EXPECT_EQ(panel.tokensCount()->text(), "<size=14>x</size>0") << "no points table: nothing to pay";
  core::GlobalEventManager::Get().GetEvent<modes::OnGameEventMobKilledEvent>().Publish();
  EXPECT_EQ(panel.progressBar()->fillAmount(), 0.0f) << "no kills are needed for no payout";
  core::GlobalEventManager::Get().GetEvent<modes::OnPointsGotEvent>().Publish(5);
  // Stepped time need not land exactly on the peak, hence the wide tolerance of 0.1. The way down
  // gets 0.1 s extra to finish, so its check can be ten times tighter.
  world.RunFor(modes::TimeModeRewardsPanel::kPulseUp);
  EXPECT_NEAR(panel.content()->localScale().x, modes::TimeModeRewardsPanel::kPulseScale, 0.1f);
  world.RunFor(modes::TimeModeRewardsPanel::kPulseDown + 0.1);
  EXPECT_NEAR(panel.content()->localScale().x, 1.0f, 0.01f);
}

}  // namespace
